/*
 * Turns a stored pose towards the wanted rotation at a limited speed, then writes it to the
 * controller's camera transform with the offsets on top. The offsets never enter the stored pose,
 * so they do not pile up from frame to frame. The target comes from the controller's
 * TargetComponent, which must have been added.
 */
#include "game/player/camera/vantry/components/follow_rotation_component.h"

#include "engine/scene/clock.h"
#include "game/player/camera/vantry/components/target_components.h"

namespace bw {

namespace Vantry::Cameras::Components {

Ref<Object> FollowRotationComponent::target() const {
    return GetCameraComponent<TargetComponent>()->Target;
}

void FollowRotationComponent::Initialize(CameraController& cameraController) {
    CameraComponent::Initialize(cameraController);
    // A missing target is accepted here, but UpdateRotation needs one while Enabled.
    if (target()) stored_.Apply(*target());
    determined_ = stored_.Rotation;
}

void FollowRotationComponent::UpdateRotation() {
    if (!Enabled) return;
    const Quat wanted = WantedRotation();
    if (!MustAdjust(wanted)) return;

    const float angle = Angle(stored_.Rotation, wanted);
    // The share of the remaining angle to cover: at 45 degrees a second, a 0.02 s frame and 9
    // degrees to go, 0.9 / 9 = 0.1. An angle of 0 must not reach the division.
    const float t = angle == 0 || SnapRotation
                        ? 1
                        : std::min(1.0f, std::abs(AnglePerSecond * Clock::FrameTime()) / angle);
    finished_ = t >= 1;
    if (finished_) forced_ = false;
    // The position is stored only when an adjustment is made, so moves too small to trigger one
    // add up.
    stored_ = VirtualTransform(target()->position(),
                               Slerp(stored_.Rotation, wanted, Shape(RotationLerpTransformer, t)));
    determined_ = wanted;

    VirtualTransform& camera = CameraTransform();
    camera.Rotation = stored_.Rotation;
    camera.Rotate(camera.Right(), YRotationOffset, VirtualTransform::Space::World);
    camera.Rotate(target()->up(), -XRotationOffset, VirtualTransform::Space::World);
}

Quat FollowRotationComponent::WantedRotation() const {
    if (!DetermineRotationFromMovement) return target()->rotation();
    const Vec3 moved = target()->position() - stored_.Position;
    // Too short a move gives no usable direction, so the last determined rotation stands.
    if (Length(moved) <= (DetermineTolerance == 0 ? FLOAT_TOLERANCE : DetermineTolerance)) return determined_;
    return FlattenRotationWhenDeterminingFromMovement ? FromEuler(ToEuler(LookAlong(moved)) * target()->up())
                                                      : LookAlong(moved);
}

bool FollowRotationComponent::MustAdjust(Quat wanted) const {
    using enum Enums::FollowRotationMode;
    const bool moved = Distance(target()->position(), stored_.Position) > MovementTolerance;
    if (forced_ || Mode == AdjustWhileMoving) return forced_ || moved;
    // A turn once begun goes on to its end, even if its trigger no longer holds.
    return !finished_ ||
           (Mode == AdjustCompletelyOnMovement ? moved
                                               : Angle(stored_.Rotation, wanted) >= RotationTolerance);
}

}  // namespace Vantry::Cameras::Components

}  // namespace bw
