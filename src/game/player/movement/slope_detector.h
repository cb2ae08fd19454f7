#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Measures the slope under the player, and pulls him down when nothing is there.
class SlopeDetector final : public Component {
public:
    /// The incline measured one step earlier; -90 on flat ground, and exactly 0 when the probe found nothing.
    float SlopeAngle = 0;
    Vec3 DirectionSlope;  ///< Downhill; zero on flat ground.
    float DistanceToFace = 0;
    Vec3 HitFacePosition;
    Vec3 HitFaceNormal;
    bool OnGround = true;  ///< Never cleared.

    void FixedTick() { GetGroundSliding(); }
    void GetGroundSliding();
};

}  // namespace bw
