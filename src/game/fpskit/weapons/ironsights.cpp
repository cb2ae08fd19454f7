/*
 * Moves the weapon and the fields of view toward goals, then picks the goals for the next frame.
 * ApproachTargets and PlaceWeapon use what the previous frame left in nextPos, nextFov and the
 * offsets, so a new pose shows one frame later. The offsets for moving, standing and jumping are
 * chosen before the pose, because the pose adds them up into nextPos. The zoomed pose also
 * replaces the field of view that the offsets chose.
 */
#include "game/fpskit/weapons/ironsights.h"

#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "game/fpskit/rig/cam_and_weap_anims.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/fpskit/weapons/weapon_pivot.h"

namespace bw {

void Ironsights::OnStart() {
    FPSPlayerComponent = playerObj->Get<FPSPlayer>();
    FPSWalker = playerObj->Get<FPSRigidBodyWalker>();
    CamAndWeapAnimsComponent = CameraObj->Get<CamAndWeapAnims>();
    CamAndWeapAnimator = CameraObj->Get<AnimationController>();
    aSource = playerObj->Add<SoundSource>();
    PlayIdleAnim();
}

void Ironsights::OnFrame() {
    // The steps below use both clocks, so a frame in which either stands still leaves the whole
    // pose as it was.
    if (Clock::FrameTime() <= 0 || Clock::SmoothedFrameTime() <= 0) return;
    ApproachTargets();
    ChooseJolt();
    FPSWalker->moving ? ChooseMovingOffsets() : ChooseStillOffsets();
    PlaceWeapon();
    ChooseJumpOffset();
    UpdateBobFactors();
    wantsZoomPose() ? TakeZoomPose() : TakeUnzoomedPose();
}

void Ironsights::ApproachTargets() {
    const float elapsed = Clock::FrameTime();
    // The smoothing time is itself eased, at one unit a second: going from 0.09 to 0.18 takes 0.09
    // s, so leaving the zoom does not change the spring's stiffness at a stroke.
    yDampSpeedAmt = MoveToward(yDampSpeedAmt, yDampSpeed, elapsed);
    // For 0.1 s after playerMovedTime a player who stands still gets the goal at once, without
    // springing through the space between.
    if (Clock::Now() <= FPSPlayerComponent->MouseLookComponent->playerMovedTime + 0.1f &&
        !FPSWalker->moving) {
        newPos = nextPos;
        zPosRec = zPosRecNext;
    } else {
        const Vec3 seconds{yDampSpeedAmt, yDampSpeedAmt, zDampSpeed};
        for (int axis = 0; axis < 3; ++axis)
            newPos[axis] = Spring(newPos[axis], nextPos[axis], dampVel[axis], seconds[axis], elapsed);
        zPosRec = Spring(zPosRec, zPosRecNext, recZDamp, 0.25f, elapsed);
    }

    Camera& camera = *FPSPlayerComponent->CameraControlComponent->Get<Camera>();
    newFov = Spring(camera.fieldOfView, nextFov, dampFOV, FovSmoothSpeed, elapsed);
    // This reads the main camera before newFov is written to it, so the weapon camera follows the
    // earlier value: 75 with a difference of 20 gives 55.
    if (WeapCameraObj) WeapCameraObj->Get<Camera>()->fieldOfView = camera.fieldOfView - weaponCamFovDiff;
    camera.fieldOfView = newFov;
}

void Ironsights::ChooseJolt() {
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    // The kick is the goal for the first 0.1 s of a shot. After that the goal is the pull back,
    // which a fireHoldMult of 0 reduces to nothing.
    if (Clock::Now() < weapon.shootStartTime + 0.1f) {
        zPosRecNext = FPSPlayerComponent->zoomed ? weapon.kickBackAmtZoom : weapon.kickBackAmtUnzoom;
    } else {
        zPosRecNext = weapon.pullBackAmt * weapon.fireHoldMult;
    }
}

bool Ironsights::stooped() const {
    // A player rising from a crouch still counts as stooped until midPos reaches 85% of the
    // standing height, so the lowered offsets do not end with the key.
    return FPSWalker->crouched || FPSWalker->midPos < 0.85f * FPSWalker->standingCamHeight;
}

bool Ironsights::aimsGun() const {
    return FPSPlayerComponent->zoomed && !WeaponBehaviorComponent->isMelee();
}

void Ironsights::ChooseMovingOffsets() {
    const FPSRigidBodyWalker& walker = *FPSWalker;
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    idleX = idleY = 0;
    const bool runs = walker.sprintActive && !walker.cancelSprint &&
                      walker.midPos >= walker.standingCamHeight && walker.proneRisen;
    // Crawling shares the sprint offsets even without a sprint, but not while reloading.
    const bool crawls = !reloading && !walker.proneRisen && (walker.prone || walker.sprintActive);
    if ((runs || crawls) && !walker.crouched && walker.fallingDistance < 0.75f &&
        !FPSPlayerComponent->zoomed && !walker.jumping)
        return ChooseSprintOffsets();

    walker.grounded ? PlayWalkingAnim() : PlayIdleAnim();
    sprintXPositionAmt = MoveToward(sprintXPositionAmt, 0, 16 * Clock::FrameTime());
    horizontalGunPosAmt = sprintXPositionAmt + weapon.unzoomXPosition;
    nextFov = defaultFov;
    if (reloading) {
        bobMove = sideMove = 0;
    } else if (aimsGun()) {
        bobMove = 0;
    } else {
        bobMove = stooped() ? weapon.crouchWalkYPosition : weapon.walkYPosition;
        sideMove = stooped() ? weapon.crouchXPosition : 0;
    }
}

void Ironsights::ChooseSprintOffsets() {
    const FPSRigidBodyWalker& walker = *FPSWalker;
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    // Given the caller's test, only a crawl arrives with cancelSprint set and only a run arrives
    // reloading. This exit leaves the side offsets and the animation flags as the last frame set
    // them.
    if (walker.cancelSprint || (reloading && !walker.sprintReload)) {
        nextFov = defaultFov;
        bobMove = -0.01f;
        if (!walker.prone) switchMove = 0;
        return;
    }
    walker.grounded ? PlaySprintingAnim() : PlayIdleAnim();
    nextFov = !walker.prone && (!walker.forwardSprintOnly || walker.inputY != 0) ? sprintFov : defaultFov;
    sideMove = 0;
    bobMove = reloading ? 0 : gunup + weapon.sprintYPosition;
    sprintXPositionAmt =
        MoveToward(sprintXPositionAmt, reloading ? 0 : weapon.sprintXPosition, 16 * Clock::FrameTime());
    horizontalGunPosAmt = sprintXPositionAmt + weapon.unzoomXPosition;
}

void Ironsights::ChooseStillOffsets() {
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    PlayIdleAnim();
    nextFov = defaultFov;
    horizontalGunPosAmt = weapon.unzoomXPosition;
    if (sprintXPositionAmt > 0) sprintXPositionAmt -= 0.25f * Clock::FrameTime();
    const bool lowered = !reloading && stooped() && !FPSPlayerComponent->zoomed;
    bobMove = lowered ? weapon.crouchYPosition : 0;
    sideMove = lowered ? weapon.crouchXPosition : 0;

    // The two sines below run at 1.25 and 1.5 radians a second, so the weapon traces a wandering
    // loop that repeats after about 25 s instead of a straight line.
    const float sway = aimsGun()             ? 0.0005f * weapon.zoomIdleSwayAmt
                       : FPSWalker->swimming ? 0.003f * weapon.swimIdleSwayAmt
                                             : 0.0012f * weapon.idleSwayAmt;
    idleX = std::sin(1.25f * Clock::Now()) * sway;
    idleY = std::sin(1.5f * Clock::Now()) * sway;
}

void Ironsights::PlaceWeapon() {
    const CamAndWeapAnims& bob = *CamAndWeapAnimsComponent;
    const float elapsed = Clock::SmoothedFrameTime();
    const Vec3 tempGunPos =
        newPos + kForward * zPosRec + bob.weapPosAnim * weapPositionBobAmt * Vec3{1, 1, -1};
    if (!WeaponBehaviorComponent->unarmed && Clock::SceneTime() > 0.3f) gun->SetLocalPosition(tempGunPos);

    Object& holder = *gun->parent();
    // Orbiting about the pivot shifts the holder as well as turning it, so its position is drawn
    // back toward zero a little each frame.
    holder.SetLocalPosition(MoveToward(holder.localPosition(), {}, 0.005f * elapsed));
    const float pitch = FPSPlayerComponent->WeaponPivotComponent->animOffsetTarg.x * 6 +
                        bob.weapAngleAnim.y * weapAngleBobAmt.y * 6.5f;
    pivotAmt = SpringAngle(pivotAmt, pitch, dampVel2, 0.04f, elapsed);
    // Only the difference from the present pitch is turned, or the angle would add up frame after
    // frame. With a goal of 1 and a holder that reads 359, the wrap makes -358 into 2.
    holder.Orbit(pivot->position(), holder.right(), WrapAngle(pivotAmt - holder.localEuler().x));
}

void Ironsights::ChooseJumpOffset() {
    // A drop of up to 1.25 without a jump leaves the weapon alone. In a jump, the unzoomed weapon
    // rises for 0.175 s after airTime and then sinks.
    if (!FPSWalker->jumping && FPSWalker->fallingDistance <= 1.25f) {
        jumpmove = 0;
    } else if (FPSPlayerComponent->zoomed) {
        jumpmove = -0.01f;
    } else {
        jumpmove = Clock::Now() < FPSWalker->airTime + 0.175f ? 0.015f : -0.025f;
    }
}

void Ironsights::SoundSights(bool up) {
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    // The poses call this each frame, and the flag lets the sound through once for each change.
    // Raising needs the flag true and leaves it false, so the next raise returns here until the
    // sights have gone down.
    if (zoomSfxState != up || weapon.isMelee() || weapon.unarmed) return;
    zoomSfxState = !up;
    aSource->clip = up ? sightsUpSnd : sightsDownSnd;
    aSource->pitch = Clock::Scale();
    aSource->Play();
}

void Ironsights::SetGait(std::string_view gait) const {
    // Writing all three flags, the false ones too, keeps two gaits from being set together. The
    // name must match one of these exactly, or all three end up false.
    for (const std::string_view flag : {"Walking", "Sprinting", "Idle"})
        CamAndWeapAnimator->Set(flag, flag == gait);
}

}  // namespace bw
