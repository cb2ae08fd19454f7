#pragma once

#include "engine/scene/object.h"

namespace bw {

class FPSPlayer;
class GunSway;

/// Dead-zone aiming: the look input turns the weapon inside a box, and only what is left over turns the
/// view. It sits on a child of the GunSway object, which it yaws; it pitches its own first child.
class WeaponPivot final : public Component {
public:
    Ref<Object> pivot;  ///< The point about which the weapon turns.
    bool noDeadzoneAiming = false;
    bool deadzoneLooking = false;  ///< On now.
    bool deadzoneZooming = false;  ///< On whenever the player zooms.
    bool swayLeadingMode = false, swayLeadingFollowCrosshair = true;
    float horizontalSpeed = 1, verticalSpeed = 1;
    float swayAmount = 1;
    float neutralSpeed = 0.2f;  ///< The share of its offset that the weapon gives up each frame.
    float maxFreeAimFOV = 15;

    Vec3 animOffsetTarg;  ///< Pitch, yaw and roll, written by the jump and land clips.

    void PlayJumpAnim() { Animate("WeaponJump"); }
    void PlayLandAnim() { Animate("WeaponLand"); }
    void ToggleDeadzoneZooming();
    void ToggleSwayLeadingMode() { swayLeadingMode = !swayLeadingMode; }
    // These turn the view by this frame's look input.
    void HorizontalLook() const;
    void VerticalLook() const;

private:
    void OnStart() override;
    void OnFrame() override;

    void ControlMode();
    void Toggle();
    void Suspend(bool& state, bool begins, bool ends);
    void FollowZoom();
    void AimFreely();
    void HandOverToView();
    void Recentre();
    void KeepInBox();
    void HideCrosshair() const;
    void Animate(const char* trigger) const;

    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<GunSway> GunSwayComponent;
    float x = 0, y = 0;        ///< This frame's turn: yaw and pitch.
    float sumX = 0, sumY = 0;  ///< All turns so far.
    Vec2 velocity_;
    float swayAmt = 1;  ///< The sway's own amount.
    bool init = false;  ///< The view does the turning, and has been told so.
    bool wasDeadzoneZooming = false;
    bool dzSprintState = false, dzProneState = false, dzClimbState = false, dzAimState = false,
         dzZoomState = false;
};

}  // namespace bw
