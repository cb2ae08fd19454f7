/*
 * Keeps the settings of a target-following turn in a struct of their own, apart from its progress,
 * so that copying settings between components leaves a running turn alone.
 */
#pragma once

#include "game/player/camera/vantry/camera_component.h"

namespace bw {

namespace Vantry::Cameras::Components {
namespace Enums {
// The first two modes finish a turn once it is triggered; the last advances only in updates that
// find the target moved, unless forced.
enum class FollowRotationMode { AdjustCompletelyOnRotation, AdjustCompletelyOnMovement, AdjustWhileMoving };
}

struct FollowRotationFields {
    static constexpr std::string_view kName = "FollowRotationComponent";
    bool Enabled = true;
    bool SnapRotation = false;
    float YRotationOffset = 5;  ///< Degrees down.
    float XRotationOffset = 0;  ///< Degrees to the left.
    float AnglePerSecond = 45;
    float MovementTolerance = 0.001f;
    // At 0, AdjustCompletelyOnRotation adjusts on every update.
    float RotationTolerance = 0;
    Enums::FollowRotationMode Mode = Enums::FollowRotationMode::AdjustCompletelyOnRotation;
    bool DetermineRotationFromMovement = false;
    bool FlattenRotationWhenDeterminingFromMovement = true;
    // FLOAT_TOLERANCE takes the place of a 0.
    float DetermineTolerance = 0.001f;
    Transformer RotationLerpTransformer;
};

/// Turns the camera the way its TargetComponent's target faces or moves.
class FollowRotationComponent final : public ComponentWith<FollowRotationFields> {
public:
    void Initialize(CameraController& cameraController) override;
    void UpdateRotation();
    // Lasts until a turn completes, not just for one update.
    void ForceAdjustment() { forced_ = true; }
    bool IsRotating() const { return !finished_; }

private:
    Ref<Object> target() const;
    Quat WantedRotation() const;
    bool MustAdjust(Quat wanted) const;

    VirtualTransform stored_;
    Quat determined_;
    bool finished_ = true;
    bool forced_ = false;
};

}  // namespace Vantry::Cameras::Components

}  // namespace bw
