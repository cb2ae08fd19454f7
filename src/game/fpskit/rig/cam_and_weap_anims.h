#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The bob: four channels that the camera object's clips write, and the camera and the sights read.
/// Positions are metres. Of the angles x is yaw, y is pitch and z is roll.
class CamAndWeapAnims final : public Component {
public:
    Vec3 camPosAnim, camAngleAnim;
    Vec3 weapPosAnim, weapAngleAnim;
};

}  // namespace bw
