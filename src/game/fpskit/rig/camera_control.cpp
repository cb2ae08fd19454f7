/*
 * Works out each frame where the first-person rig's camera goes. The view button and the scope
 * first settle which view is active, then Follow computes camPos, and the placing function of that
 * view uses it, so this order must hold. Two objects are involved: the parent, reached through
 * cameraObject(), carries position and look direction, while this object adds roll and clip angles
 * on top. The outside view shares the smoothing and zoom state kept here, and tpState tells the
 * first-person side when that state must be cleared. DipOnLanding runs last, in both views, and
 * only feeds the sights.
 */
#include "game/fpskit/rig/camera_control.h"

#include "engine/animation/animation_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "game/fpskit/rig/cam_and_weap_anims.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/rig/smooth_mouse_look.h"
#include "game/fpskit/weapons/gun_sway.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/fpskit/world/world_recenter.h"

namespace bw {
namespace {

constexpr float kOrbitHoldSeconds = 0.2f;
// Measured in frames of the current length, so a tap may last up to 0.5 s at 60 frames a second
// and 1 s at 30.
constexpr float kTapFrames = 30;
constexpr float kSettleSeconds = 0.75f;  ///< After the player was put somewhere else.
constexpr float kRidingSmoothTime = 0.01f;
constexpr float kOpeningReturnSpeed = 32;
constexpr float kNoticeableFall = 1.25f;
constexpr float kAngleClipRate = 75;

}  // namespace

CameraControl::CameraControl() {
    SetStepOrder(KitOrder::Camera);
}

Ref<CameraControl> CameraControl::Main() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<CameraControl> control = camera ? camera->Get<CameraControl>() : nullptr;
    return control ? control : FindFirst<CameraControl>(Hidden::Include);  // A briefing has the picture.
}

float CameraControl::ClampAngle(float angle, float min, float max) {
    return SmoothMouseLook::ClampAngle(angle, min, max);
}

WeaponBehavior& CameraControl::weapon() const {
    return *FPSPlayerComponent->PlayerWeaponsComponent->CurrentWeaponBehaviorComponent;
}

// The weapon counts as ready once its own readyTimeAmt has passed since the last switch.
bool CameraControl::weaponReady() const {
    return Clock::Now() > FPSPlayerComponent->PlayerWeaponsComponent->switchTime + weapon().readyTimeAmt;
}

void CameraControl::OnStart() {
    FPSPlayerComponent = playerObj->Get<FPSPlayer>();
    FPSWalkerComponent = playerObj->Get<FPSRigidBodyWalker>();
    InputComponent = playerObj->Get<InputControl>();
    IronsightsComponent = playerObj->Get<Ironsights>();
    MouseLookComponent = cameraObject().Get<SmoothMouseLook>();
    CamAndWeapAnimsComponent = cameraObject().Get<CamAndWeapAnims>();
    GunSwayComponent = weaponObj->GetInTree<GunSway>(Hidden::Include);
    AnimatorComponent = Get<AnimationController>();
    // Seeds both springs with the present values, so that the first frames do not glide in from
    // the defaults.
    tempLerpPos = playerObj->position();
    dampOrg = FPSWalkerComponent->midPos;
    if (!allowFirstPerson) thirdPersonActive = true;
}

void CameraControl::OnFrame() {
    // With no time passing there is nothing to smooth, and later steps divide by time or by its
    // scale.
    if (Clock::SmoothedFrameTime() <= 0) return;
    if (allowThirdPerson) ReadViewButton();
    UseScope();
    // Sway adds these angles every frame, so whatever a finished clip left behind would go on
    // turning the camera.
    if (AnimatorComponent->Progress() > 0.99f) CameraAnglesAnim = {};
    Follow();
    if (thirdPersonActive) {
        PlaceThirdPerson();
    } else {
        PlaceFirstPerson();
    }
    DipOnLanding();
}

// A press in first person switches to the outside view at once and counts as acted on, so its
// release does nothing. A press made in the outside view stays open until release: a short one
// starts the way back to first person, and holding it beyond kOrbitHoldSeconds orbits the player
// unless he is zoomed.
void CameraControl::ReadViewButton() {
    if (InputComponent->toggleCameraDown) {
        tpPressTime = Clock::Now();
        // The exchange returns the old view, so this is true when the press itself did the
        // switching.
        tpPressState = !std::exchange(thirdPersonActive, true);
    }
    const float held = Clock::Now() - tpPressTime;
    if (InputComponent->toggleCameraHold) {
        if (held > kOrbitHoldSeconds && !FPSPlayerComponent->zoomed) rotating = true;
        return;
    }
    const bool tapped = !tpPressState && held < kTapFrames * Clock::FrameTime();
    if (tapped && thirdPersonActive && allowFirstPerson) tpSwitching = true;
    rotating = false;
    // After an idle orbit, Align must keep the yaw the player has looked round to, and a set
    // `rotated` would make it take the parent's yaw instead.
    if (idleRotating) rotated = false;
    tpPressState = true;
}

// Scoping from the outside view borrows first person for as long as the zoom lasts. tpScopeState
// remembers the loan, so ending a zoom that began in first person does not throw the player
// outside.
void CameraControl::UseScope() {
    if (FPSPlayerComponent->zoomed) {
        if (!thirdPersonActive || !weapon().fpZoomForTp || !weaponReady()) return;
        thirdPersonActive = false;
        tpScopeState = true;
    } else if (std::exchange(tpScopeState, false)) {
        thirdPersonActive = true;
    }
}

void CameraControl::Follow() {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const float now = Clock::Now();
    const float smoothedTime = Clock::SmoothedFrameTime();
    targetPos = playerObj->position() + playerObj->right() * (thirdPersonActive ? 0 : walker.leanPos);
    tempLerpPos = Spring(tempLerpPos, targetPos, dampVel, lerpSpeedAmt, smoothedTime);
    // When the world has just been recentred, the position jumps with it and the spring's speed is
    // dropped. Otherwise the camera would glide across the whole shift.
    if (now < FPSPlayerComponent->WorldRecenterComponent->worldRecenterTime + 0.1f * Clock::Scale()) {
        tempLerpPos = playerObj->position();
        dampVel = {};
    } else if (now < movingTime + kSettleSeconds) {
        // A smoothing time of 0 makes the camera stick to the player after he was put elsewhere.
        lerpSpeedAmt = 0;
    } else {
        const float wanted = walker.playerParented ? kRidingSmoothTime
                             : walker.stepping()   ? walker.cameraSmoothSpeedAmt
                                                   : camSmoothSpeed;
        // The smoothing time grows by one second per second, so from 0 it reaches the default
        // 0.075 after 0.075 s, about five frames at 60 a second, and the camera does not lurch.
        lerpSpeedAmt = MoveToward(lerpSpeedAmt, wanted, Clock::FrameTime());
    }

    // Height has its own spring, so changes of midPos are smoothed at a different rate from the
    // movement over the ground.
    dampOrg = Spring(dampOrg, walker.midPos, dampVelocity, walker.camDampSpeed, smoothedTime);
    const float stance = walker.crouched && walker.moving                ? 0.5f
                         : walker.prone                                  ? -0.7f
                         : walker.swimming && FPSPlayerComponent->zoomed ? -0.3f
                                                                         : 0;
    // Eases towards a share of the current view offset. With offsetAmt.y settled at 0.7, lying
    // prone lowers the orbit point by 0.49 and moving while crouched raises it by 0.35.
    stancePosAmt = Lerp(stancePosAmt, offsetAmt.y * stance, 4 * Clock::FrameTime());

    const Vec2 bob = Vec2(CamAndWeapAnimsComponent->camPosAnim) * IronsightsComponent->camPositionBobAmt;
    // The outside view takes only the stance height. Bob and the damped midPos belong to the head
    // and would shake the orbit point.
    camPos = tempLerpPos +
             (thirdPersonActive ? kUp * stancePosAmt : playerObj->right() * bob.x + kUp * (dampOrg + bob.y));
}

// Takes over the direction of the outside view, so that the picture does not jump, and gives the
// same angles to the mouse look, which would otherwise go on from its old ones. Clearing tpState
// makes the next outside view set itself up afresh.
void CameraControl::EnterFirstPerson() {
    cameraObject().SetEuler({-vertical, horizontal, 0});
    object().SetLocalRotation({});
    MouseLookComponent->Reset(horizontal, vertical);
    MouseLookComponent->tpIdleCamRotate = false;
    GunSwayComponent->SetEnabled(true);
    GunSwayComponent->localRaise = GunSwayComponent->localSide = 0;
    zoomDistance = smoothedDistance = currentDistance = 0;
    tpState = angleState = idleRotating = zoomState = false;
}

void CameraControl::PlaceFirstPerson() {
    if (tpState) EnterFirstPerson();
    cameraObject().SetPosition(camPos);
    object().SetLocalPosition({});
    MouseLookComponent->thirdPerson = false;
    Sway();
}

void CameraControl::Sway() {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const Ironsights& sights = *IronsightsComponent;
    const float returnSpeedAmt = Clock::SceneTime() < 1 ? kOpeningReturnSpeed
                                 : viewUnderwater       ? sights.rollReturnSpeedSwim
                                                        : sights.rollReturnSpeed;
    // A sprint takes precedence over water, and its look roll exists only in slow motion: at a
    // time scale of 1 `slowed` is 0 and so is the roll. At a scale of 0.4 without a sprint or
    // water, the factor on btLookRoll is 0.6 * -500 = -300.
    const float rollAmt = walker.sprintActive ? sights.sprintStrafeRoll : sights.walkStrafeRoll;
    const float slowed = 1 - Clock::Scale();
    const float lookRollAmt = walker.sprintActive ? slowed * -1000 * sights.btLookRoll
                              : viewUnderwater    ? sights.swimLookRoll
                              : slowed > 0        ? slowed * -500 * sights.btLookRoll
                                                  : sights.lookRoll * -100;

    const float levelling = Clock::FrameTime() * returnSpeedAmt;
    const Vec3 bob = CamAndWeapAnimsComponent->camAngleAnim * sights.camAngleBobAmt;
    Vec3 angles = ToEuler(Slerp(object().localRotation(), Quat{}, levelling));
    // The bob stores yaw in x and pitch in y, while these angles want pitch first, hence the
    // swapped components.
    angles += Saturate(Clock::FrameTime()) * kAngleClipRate * (CameraAnglesAnim - Vec3{bob.y, bob.x, bob.z});
    // The push is scaled by the same factor as the pull back to level, so the roll settles where
    // the two balance. A leanAmt of 1 alone ends near -3 whatever the return speed, which only
    // sets how fast it gets there.
    angles.z -= levelling * (3 * walker.leanAmt + walker.inputX * rollAmt + sights.side * lookRollAmt);
    object().SetLocalEuler(angles);
}

// Landing is noted once, on the first frame that is neither a jump nor a noticeable fall. It is
// armed again in the air only after landTime has run out, so a quick bounce does not restart the
// dip.
void CameraControl::DipOnLanding() {
    const float now = Clock::Now();
    if (FPSWalkerComponent->fallingDistance >= kNoticeableFall || FPSWalkerComponent->jumping) {
        if (now > landStartTime + landTime) landState = false;
    } else if (!std::exchange(landState, true)) {
        landStartTime = now;
    }
    // The cap keeps one long frame from throwing the gun far down.
    const float step = landAmt * std::min(Clock::FrameTime(), 0.1f);
    const float progress = (now - landStartTime) / landTime;
    // Sinks for the first half of landTime and rises for the second: with the defaults to about
    // -0.175 and back. Setting 0 at the end removes what uneven frame steps leave over.
    landValue = progress >= 1 ? 0 : landValue + (progress < 0.5f ? -step : step);
    const float gunDown = landValue * (FPSPlayerComponent->zoomed ? 0.1f : 0.3f);
    IronsightsComponent->jumpAmt = now > movingTime + kSettleSeconds ? gunDown : 0;
}

}  // namespace bw
