/*
 * Turns the weapon about its pivot by the look input and hands the turning to the view at the
 * edges of a box. Each frame ControlMode settles whether dead-zone aiming is on, AimFreely or
 * Recentre sets the turn in x and y, KeepInBox trims it, and OnFrame applies it. sumX and sumY
 * hold the turns applied so far, so any new turn has to pass through KeepInBox. Sprinting,
 * crawling, climbing and zooming can suspend the aiming and later restore it.
 */
#include "game/fpskit/weapons/weapon_pivot.h"

#include "engine/animation/animation_controller.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "game/fpskit/rig/cam_and_weap_anims.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/weapons/gun_sway.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/weapon_behavior.h"

namespace bw {

void WeaponPivot::OnStart() {
    FPSPlayerComponent = CameraControl::Main()->playerObj->Get<FPSPlayer>();
    GunSwayComponent = object().parent()->Get<GunSway>();
    // Kept because Recentre sets the live amount to zero in sway-leading mode and needs the
    // original to put back.
    swayAmt = GunSwayComponent->swayAmount;
    if (deadzoneLooking) FPSPlayerComponent->MouseLookComponent->dzAiming = true;
}

void WeaponPivot::OnFrame() {
    // Look input isn't scaled by time in AimFreely, so without this the weapon would still turn in
    // a paused game.
    if (Clock::FrameTime() <= 0 || Clock::SmoothedFrameTime() <= 0) return;
    ControlMode();
    deadzoneLooking && !FPSPlayerComponent->WeaponBehaviorComponent->unarmed ? AimFreely() : Recentre();
    // Must come before the orbits: it cuts x and y to what fits the box.
    KeepInBox();
    object().Orbit(pivot->position(), object().up(), x);
    object().child(0).Orbit(pivot->position(), object().right(), y);
}

void WeaponPivot::ControlMode() {
    const FPSPlayer& player = *FPSPlayerComponent;
    if (noDeadzoneAiming || player.MouseLookComponent->thirdPerson) {
        deadzoneLooking = false;
        return;
    }
    if (!player.zoomed && player.InputComponent->deadzonePress) Toggle();

    const FPSRigidBodyWalker& walker = *player.FPSWalkerComponent;
    const WeaponBehavior& weapon = *player.WeaponBehaviorComponent;
    // Waits 0.1 seconds longer than the weapon's own recovery before aiming comes back.
    const bool recovered = Clock::Now() > weapon.recoveryTime + weapon.recoveryTimeAmt + 0.1f;
    Suspend(dzSprintState, walker.sprintActive, !walker.sprintActive && recovered);
    Suspend(dzProneState, walker.prone && walker.moving, !walker.prone || (!walker.moving && recovered));
    Suspend(dzClimbState, walker.climbing, !walker.climbing);
    // Comes last because with deadzoneZooming it overrides whatever the lines above made of
    // deadzoneLooking.
    FollowZoom();
}

void WeaponPivot::Toggle() {
    deadzoneLooking = !deadzoneLooking;
    if (deadzoneLooking) {
        // Free aiming without zoom and free aiming in zoom exclude each other. Switching the first
        // on puts the second aside, and switching it off brings the second back if it had been
        // chosen.
        deadzoneZooming = false;
    } else if (wasDeadzoneZooming) {
        deadzoneZooming = true;
        HideCrosshair();
    }
}

/// Switches dead-zone aiming off for a while; `state` remembers that it is owed.
void WeaponPivot::Suspend(bool& state, bool begins, bool ends) {
    // The state is raised only if aiming was on. Sprinting with it on sets dzSprintState and the
    // end of the sprint restores it; sprinting with it off leaves nothing to restore.
    if (begins && std::exchange(deadzoneLooking, false)) state = true;
    if (ends && std::exchange(state, false)) deadzoneLooking = true;
}

void WeaponPivot::FollowZoom() {
    FPSPlayer& player = *FPSPlayerComponent;
    const WeaponBehavior& weapon = *player.WeaponBehaviorComponent;
    // With the default limit of 15, a zoomFOV of 40 allows free aiming and a scope's 10 doesn't.
    const bool free =
        deadzoneZooming && player.zoomed && !weapon.zoomIsBlock && weapon.zoomFOV > maxFreeAimFOV;
    player.dzAiming = player.IronsightsComponent->dzAiming = free;
    if (deadzoneZooming) {
        // Without zoom `free` is false, so in this mode the weapon stays centred until the player
        // zooms.
        deadzoneLooking = free;
        dzZoomState = wasDeadzoneZooming = true;
    } else if (!player.zoomed && dzAimState && dzZoomState) {
        // Aiming owed from before deadzoneZooming was chosen is dropped here, not restored.
        dzAimState = dzZoomState = false;
    } else {
        Suspend(dzAimState, player.zoomed, !player.zoomed);
    }
}

void WeaponPivot::AimFreely() {
    const FPSPlayer& player = *FPSPlayerComponent;
    // True on the first frame after Recentre was in charge, so the other components are told once
    // per change.
    if (std::exchange(init, false)) {
        player.MouseLookComponent->dzAiming = GunSwayComponent->dzAiming = true;
        GunSwayComponent->swayAmount = swayAmt;
    }
    x = player.InputComponent->lookX * horizontalSpeed;
    y = -player.InputComponent->lookY * verticalSpeed;
}

void WeaponPivot::HandOverToView() {
    SmoothMouseLook& look = *FPSPlayerComponent->MouseLookComponent;
    // When zoomed, the view takes over the weapon's offset, so the aim holds while the weapon
    // returns to the middle. A weapon pitch of -4 adds 4 to rotationY, and a yaw of 3 adds 3 to
    // rotationX.
    if (FPSPlayerComponent->zoomed) {
        look.rotationY -= WrapAngle(object().child(0).localEuler().x);
        look.rotationX += object().localEuler().y;
    }
    look.dzAiming = GunSwayComponent->dzAiming = false;
}

void WeaponPivot::Recentre() {
    // init starts out false, so the first Recentre also hands over.
    if (!std::exchange(init, true)) HandOverToView();
    FPSPlayer& player = *FPSPlayerComponent;
    const float elapsed = Clock::SmoothedFrameTime();
    // Orbiting about a pivot shifts position as well as angle, so the small shifts are drawn back
    // to zero, by at most 0.005 a second.
    for (Object* node : {&object(), &object().child(0)})
        node->SetLocalPosition(MoveToward(node->localPosition(), {}, 0.005f * elapsed));

    // The goal is this frame's turn, not a final angle: an offset of 10 with neutralSpeed 0.2 asks
    // for -2. The springs below smooth it.
    Vec2 goal =
        -Vec2{WrapAngle(object().localEuler().y), WrapAngle(object().child(0).localEuler().x)} * neutralSpeed;
    const bool leads = swayLeadingMode && !player.zoomed && !player.FPSWalkerComponent->sprintActive;
    player.raycastCrosshair =
        swayLeadingMode && swayLeadingFollowCrosshair && !player.MouseLookComponent->thirdPerson;
    // When the weapon leads the look input, GunSway's own sway is set to zero so that the two
    // don't add up.
    GunSwayComponent->swayAmount = leads ? 0 : swayAmt;
    if (leads) {
        goal += Vec2{player.InputComponent->lookX, -player.InputComponent->lookY} * swayAmount;
        goal = {WrapAngle(goal.x - x), WrapAngle(goal.y - y)};
    } else if (!swayLeadingMode && !player.zoomed) {
        const Ironsights& sights = *player.IronsightsComponent;
        goal.x -= sights.CamAndWeapAnimsComponent->weapAngleAnim.x * sights.weapAngleBobAmt.x;
    }
    x = SpringAngle(x, goal.x, velocity_.x, elapsed, elapsed);
    y = SpringAngle(y, goal.y, velocity_.y, elapsed, elapsed);
}

void WeaponPivot::KeepInBox() {
    // Cuts `turn` down to what fits, and says whether something was left over.
    const auto overflows = [](float& sum, float& turn, float low, float high) {
        // With sum 9, turn 3 and limit 10, wanted is 12 and reached 10, so turn becomes 1, sum
        // becomes 10 and the result is true. The view then turns by the frame's look input, not by
        // the 2 left over.
        const float wanted = sum + turn, reached = Clamp(wanted, low, high);
        turn = reached - std::exchange(sum, reached);
        return reached != wanted;
    };
    const WeaponBehavior& weapon = *FPSPlayerComponent->WeaponBehaviorComponent;
    if (overflows(sumX, x, -weapon.horizontalDZ, weapon.horizontalDZ)) HorizontalLook();
    // Upward pitch is negative here, so the upper limit is the negated one.
    if (overflows(sumY, y, -weapon.verticalDZUpper, weapon.verticalDZLower)) VerticalLook();
}

void WeaponPivot::HorizontalLook() const {
    SmoothMouseLook& look = *FPSPlayerComponent->MouseLookComponent;
    const float turn = FPSPlayerComponent->InputComponent->lookX * look.sensitivityAmt * Clock::Scale();
    look.rotationX += turn;
    look.horizontalDelta = WrapAngle(turn);
}

void WeaponPivot::VerticalLook() const {
    SmoothMouseLook& look = *FPSPlayerComponent->MouseLookComponent;
    // Added with its sign unchanged, while AimFreely negates lookY: rotationY grows upwards and
    // the weapon's pitch downwards.
    look.rotationY += FPSPlayerComponent->InputComponent->lookY * look.sensitivityAmt * Clock::Scale();
}

void WeaponPivot::ToggleDeadzoneZooming() {
    // Both take the new value, so Toggle later knows whether zoom aiming was chosen.
    deadzoneZooming = wasDeadzoneZooming = !deadzoneZooming;
    if (!deadzoneZooming) return;
    HideCrosshair();
    deadzoneLooking = false;
}

void WeaponPivot::HideCrosshair() const {
    FPSPlayer& player = *FPSPlayerComponent;
    player.reticleColor.a = 0;
    player.crosshairUiImage->color = player.reticleColor;
}

void WeaponPivot::Animate(const char* trigger) const {
    if (FPSPlayerComponent->FPSWalkerComponent->jumpingAnims) Get<AnimationController>()->Trigger(trigger);
}

}  // namespace bw
