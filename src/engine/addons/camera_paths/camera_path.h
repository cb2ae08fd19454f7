#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Carries a camera along a smooth curve through its object's children, each time it is enabled. At a
/// child the camera has that child's rotation; it passes them at even times and rests at the last. Of
/// several paths with one camera, the one enabled last has it. StopRoutines leaves it where it is.
class CameraPath final : public Component {
public:
    Ref<Object> camera;
    float seconds = 5;  ///< Of scaled time.

    /// Where the camera is after that share, 0..1, of the time. Throws when there is no child.
    Pose At(float share) const;

private:
    void OnEnabled() override;
    void OnDisabled() override { StopRoutines(); }

    Routine Travel();
};

}  // namespace bw
