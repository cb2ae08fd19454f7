/*
 * Turns the zoom button into the zoomed state and keeps the crosshair and the hit marker in step
 * with it. UpdateZoom goes first in the frame, since the crosshair's visibility depends on the
 * zoom and on the time it ended. UpdateHitTime arms the marker and UpdateHitmarker shows it.
 * PlaceCrosshair moves both marks to one point, either the middle of the view or where the weapon
 * aims.
 */
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/rig/smooth_mouse_look.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/fpskit/weapons/weapon_pivot.h"

namespace bw {
namespace {

/// By Ironsights::zoomMode: hold, toggle, both.
constexpr float kZoomDelays[] = {0, 999, 0.4f};
constexpr float kHitMarkerSeconds = 0.3f, kHitMarkerAlpha = 0.7f;
constexpr float kCrosshairReturnDelay = 0.2f;
constexpr float kCrosshairReach = 100, kCrosshairHorizon = 200;

}  // namespace

void FPSPlayer::UpdateZoom() {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    // With 0, letting go ends the zoom; with 999 it stays until the next press. With 0.4, a tap of
    // 0.2 seconds leaves it on, while a press of 1 second zooms just as long as it is held.
    zoomDelay = kZoomDelays[static_cast<int>(IronsightsComponent->zoomMode)];
    const bool raising = InputComponent->zoomHold && WeaponBehaviorComponent->canZoom && !blockState &&
                         !IronsightsComponent->reloading && !walker.proneMove && !walker.hideWeapon;
    // A blocked hit can leave blockState set, which keeps the guard down until the button is let
    // go.
    if (!InputComponent->zoomHold) blockState = false;
    // Acts on changes alone, and a reload or going prone counts as letting go. The delay follows
    // the clock, so 0.4 becomes 0.14 at a scale of 0.35.
    if (std::exchange(zoomStartState, raising) != raising) {
        if (raising) {
            zoomStart = Clock::Now();
            zoomed = !zoomed;
        } else if (Clock::Now() - zoomStart > zoomDelay * Clock::Scale()) {
            zoomed = false;
        }
    }
    if (walker.proneMove) zoomed = false;
    // zoomBtnState still tells of the previous frame, so the end is stamped once, also when a hit
    // ended the zoom in ApplyDamage.
    if (!zoomed && !zoomBtnState) zoomStopTime = Clock::Now();
    zoomBtnState = !zoomed;
}

void FPSPlayer::UpdateHitTime() {
    hitTime = Clock::Now();
    // Lets a fresh hit sound again even while the marker of the last one is still up.
    hitMarkerState = false;
}

void FPSPlayer::UpdateHitmarker() {
    if (Clock::Now() >= hitTime + kHitMarkerSeconds) return hitmarkerUiImage->SetEnabled(false);
    if (hitMarkerState || WeaponBehaviorComponent->meleeSwingDelay > 0 ||
        WeaponBehaviorComponent->meleeActive)
        return;
    hitmarkerUiImage->SetEnabled(true);
    hitmarkfx->PlayOnce(hitMarker);
    hitMarkerState = true;
}

void FPSPlayer::UpdateCrosshairVisibility() {
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    const bool overSights = zoomed && (!dzAiming || weapon.zoomIsBlock) && !weapon.showZoomedCrosshair;
    if (CameraControlComponent->thirdPersonActive) {
        crosshairVisibleState = true;
    } else if (IronsightsComponent->reloading || overSights) {
        // For an unarmed player, or a weapon that swings but does not block, the crosshair stays
        // as it was.
        if (!weapon.unarmed && (weapon.meleeSwingDelay == 0 || weapon.zoomIsBlock))
            crosshairVisibleState = false;
    } else {
        const bool loadingLastRound = weapon.bulletsToReload != weapon.bulletsPerClip &&
                                      Clock::Now() <= weapon.reloadLastStartTime + weapon.reloadLastTime;
        if (Clock::Now() > zoomStopTime + kCrosshairReturnDelay && !loadingLastRound)
            crosshairVisibleState = true;
    }
    reticleColor.a = CrosshairAlpha();
    crosshairUiImage->color = reticleColor;
    crosshairUiImage->SetEnabled(crosshairVisibleState);
}

float FPSPlayer::CrosshairAlpha() const {
    if (!crosshairEnabled || !WeaponBehaviorComponent->showAimingCrosshair) return 0;
    const WeaponPivot& pivot = *WeaponPivotComponent;
    if (!pivot.deadzoneZooming) return pivot.deadzoneLooking ? 1 : initialReticleColor.a;
    if (CameraControlComponent->thirdPersonActive) return initialReticleColor.a;
    if (zoomed) return 1;
    return pivot.swayLeadingMode ? initialReticleColor.a : 0;
}

void FPSPlayer::PlaceCrosshair() {
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    camCrosshairPos = Vec2{0.5f};
    if ((MouseLookComponent->dzAiming || raycastCrosshair) && !weapon.unarmed) {
        const std::optional<Hit> aimedAt = Physics::CastRay(
            {mainCamTransform->position(), weapon.weaponLookDirection}, kCrosshairReach, rayMask);
        // Used when the ray meets nothing within 100: a point 200 away from the weapon along the
        // pivot's direction.
        const Vec3 far =
            weapon.object().position() + WeaponPivotComponent->object().forward() * kCrosshairHorizon;
        camCrosshairPos = Vec2(mainCamTransform->Get<Camera>()->ToViewport(aimedAt ? aimedAt->point : far));
    }
    for (const Ref<Object>& mark : {crosshairUiObj, hitmarkerUiObj}) {
        mark->Get<Placement>()->anchors = {camCrosshairPos, camCrosshairPos};
    }
    hitmarkerColor.a = kHitMarkerAlpha;
    hitmarkerUiImage->color = hitmarkerColor;
}

}  // namespace bw
