/*
 * Holds the camera behind the player, at a distance that walls may shorten. PlaceThirdPerson turns
 * the mouse look's angles into a smoothed rotation, lets CloseIn or KeepDistance update distance
 * and offset, and only then computes the camera's position from them. That position goes to Orbit,
 * which moves this object alone, or to Align, which moves the parent with this object resting on
 * it. The distance has two parts, the zoom in smoothedDistance and the cut made by walls in
 * currentDistance, and their sum is what counts.
 */
#include "engine/scene/clock.h"
#include "game/common/tags.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/rig/smooth_mouse_look.h"
#include "game/fpskit/weapons/gun_sway.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/fpskit/world/player_character.h"

namespace bw {
namespace {

constexpr float kOpeningZoom = 0.65f;  ///< Of `maxZoom`.
constexpr float kDistanceRate = 9, kOffsetRate = 6, kTurnShare = 0.35f;
constexpr float kMetresPerScroll = 5;

}  // namespace

float CameraControl::AdjustLineOfSight(Vec3 target, Vec3 direction) const {
    const std::optional<Hit> hit =
        Physics::CastSphere({target, direction}, sphereSizeTpCol, zoomDistance, clipMask, Among::Solids);
    // Things the player can use and things that take no hit marks do not push the camera in.
    if (!hit || hit->object->tag() == Tag::Usable || hit->object->tag() == Tag::NoHitMark) return 0;
    // With a zoom of 6.5, a wall at 4 and the default padding, the result is 4 - 6.5 - 0.5 = -3.
    return hit->distance - zoomDistance + rayTestPadding;
}

void CameraControl::EnterThirdPerson() {
    MouseLookComponent->playerMovedTime = Clock::Now();
    // Look yaw and camera rotation start from the present view, so the picture moves back without
    // swinging round.
    MouseLookComponent->rotationX = cameraObject().euler().y;
    camRotation = cameraObject().rotation();
    object().SetLocalRotation({});
    currentDistance = 0;
    // Starts close behind the head, at 0.45 or, in a sprint, at 0.3 by default, and slides out
    // from there towards a zoomDistance of 6.5.
    smoothedDistance = tpModeSwitchZoomDist - (FPSWalkerComponent->sprintActive ? 0.35f : 0.2f);
    zoomDistance = maxZoom * kOpeningZoom;
    GunSwayComponent->SetEnabled(false);
    tpState = true;
}

void CameraControl::PlaceThirdPerson() {
    if (!tpState) EnterThirdPerson();
    SmoothMouseLook& look = *MouseLookComponent;
    weaponObj->SetRotation(object().rotation());
    look.thirdPerson = true;
    horizontal = ClampAngle(look.rotationX, -360, 360);
    vertical = ClampAngle(look.rotationY + look.recoilY, verticalMin, verticalMax);

    const float elapsed = Clock::SmoothedFrameTime();
    smoothedDistance = Lerp(smoothedDistance, zoomDistance, kDistanceRate * elapsed);
    // Covers 35% of the remaining turn per 1/60 s. Dividing by the time scale raises that share in
    // slow motion, to 70% at half speed, so that looking round does not become sluggish.
    camRotation =
        Slerp(camRotation, FromEuler(-vertical, horizontal, 0), kTurnShare * elapsed * 60 / Clock::Scale());
    // Dividing by the distance keeps the sideways shift constant once the direction is multiplied
    // by it again: 0.6 at a distance of 6 is a slant of 0.1, which gives 0.6 back. A distance of 0
    // must not be divided by.
    const float sideways = smoothedDistance != 0 ? offsetAmt.x / smoothedDistance : 0;
    const Vec3 direction = camRotation * (-kForward - kRight * sideways);
    if (tpSwitching) {
        CloseIn();
    } else {
        KeepDistance(camPos + kUp * (offsetAmt.y * 1.25f), direction);
    }

    const Vec3 point = camPos + direction * (smoothedDistance + currentDistance) + kUp * offsetAmt.y;
    if (rotating || idle()) {
        Orbit(point);
    } else {
        Align(point);
    }
    if (!FPSWalkerComponent->moving) IronsightsComponent->side = IronsightsComponent->raise = 0;
}

// Draws the camera in to head height and hands over to first person. The lerp only approaches its
// goal of 0.65, so the switch is made as soon as the distance falls below 0.85. tpState stays set,
// which makes the next frame run EnterFirstPerson.
void CameraControl::CloseIn() {
    const float elapsed = Clock::SmoothedFrameTime();
    offsetAmt = Lerp(offsetAmt, {0, fpZoomHeadHeight}, kOffsetRate * elapsed);
    zoomDistance = tpModeSwitchZoomDist;
    currentDistance = Spring(currentDistance, 0, distanceVelocity, 0.075f, elapsed);
    if (smoothedDistance >= tpModeSwitchZoomDist + 0.2f) return;
    zoomDistance = smoothedDistance = currentDistance = 0;
    if (PlayerCharacterComponent) PlayerCharacterComponent->tpswitchTime = Clock::Now();
    thirdPersonActive = tpSwitching = false;
}

void CameraControl::KeepDistance(Vec3 orbitPoint, Vec3 direction) {
    const float elapsed = Clock::SmoothedFrameTime();
    const float targetDistance = AdjustLineOfSight(orbitPoint, direction);
    // The spring softens the change, but the camera may lag at most 0.5 behind what the wall
    // demands. For a target of -3 that means -2.5 at once, which at a zoom of 6.5 puts it at 4,
    // the distance of the hit, since the default padding is just as large.
    currentDistance = std::min(targetDistance + 0.5f,
                               Spring(currentDistance, targetDistance, distanceVelocity, 0.15f, elapsed));
    offsetAmt = Lerp(offsetAmt, offset, kOffsetRate * elapsed);

    const bool zoomed = FPSPlayerComponent->zoomed;
    // Acts only on the frame where the zoom starts or ends. The start saves the distance and the
    // end brings it back. This must precede the line that forces minZoom, or the save would pick
    // up the shortened value.
    if (std::exchange(zoomState, zoomed) != zoomed) {
        if (zoomed) previousZoomDist = zoomDistance;
        zoomDistance = previousZoomDist;
    }
    if (zoomed && weaponReady() && weapon().meleeSwingDelay == 0) zoomDistance = minZoom;
    if (rotating)
        zoomDistance = Clamp(zoomDistance - kMetresPerScroll * InputComponent->mouseWheel, minZoom, maxZoom);
}

// The view swings freely round a player who does nothing. A throw counts as acting until 0.1 after
// releaseTimer, so the body does not lose its aim in the middle of it.
bool CameraControl::idle() const {
    const InputControl& input = *InputComponent;
    const bool acts =
        input.moveX != 0 || input.moveY != 0 || input.fireHold || input.grenadeHold || input.meleePress;
    const bool throws = Clock::Now() <= weapon().releaseTimer + 0.1f ||
                        FPSPlayerComponent->PlayerWeaponsComponent->offhandThrowActive;
    return !acts && !throws && !constantLooking && !FPSPlayerComponent->zoomed;
}

void CameraControl::Orbit(Vec3 point) {
    // On the first frame the parent takes over this object's rotation. After that Orbit leaves the
    // parent alone, and so it keeps the direction from before the orbit.
    if (!std::exchange(angleState, true)) cameraObject().SetRotation(object().rotation());
    object().Place(point, camRotation);
    (InputComponent->moveX == 0 && InputComponent->moveY == 0 ? idleRotating : rotated) = true;
    MouseLookComponent->tpIdleCamRotate = true;
}

void CameraControl::Align(Vec3 point) {
    if (std::exchange(angleState, false)) {
        // If the player moved during a held orbit, the look yaw goes back to the parent's. After
        // an idle orbit it stays where he turned it.
        if (std::exchange(rotated, false)) MouseLookComponent->rotationX = cameraObject().euler().y;
        // This object must rest on the parent again before the parent is placed, or the orbit's
        // leftover offset would be added to the new position.
        object().SetLocalPose({});
    }
    idleRotating = MouseLookComponent->tpIdleCamRotate = false;
    cameraObject().Place(point, camRotation);
}

}  // namespace bw
