/*
 * Works out the pose the weapon heads for, zoomed or not, and the strength and speed of the bob
 * that goes with it. OnFrame asks wantsZoomPose once and runs one of the two Take methods, which
 * set nextPos, the smoothing times and, where they apply, the look sensitivity and walking speed
 * flag. UpdateBobFactors has to run before them, since the bob speeds are multiplied by what it
 * leaves in swimBobSpeedAmt and moveInputAmt. Bob amounts and speed are eased from their present
 * values, so a change of stance blends in.
 */
#include "engine/animation/animation_controller.h"
#include "engine/scene/clock.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"

namespace bw {
namespace {

// How fast things approach their goals, for each second.
constexpr float kBrisk = 16, kQuick = 24;

}  // namespace

void Ironsights::UpdateBobFactors() {
    const FPSRigidBodyWalker& walker = *FPSWalker;
    // The floor of 0.01 matters because BobByStance divides by this value.
    swimBobSpeedAmt = walker.swimming ? std::max(0.01f, swimBobSpeedFactor) : 1;
    // Adding the deadzone can carry the sum past 1, hence the Saturate below: 0.9 with a deadzone
    // of 0.2 counts as 1. From rest to full takes about 0.29 s at 3.5 a second.
    const float input = std::max(std::abs(walker.inputX),
                                 std::abs(walker.inputY) + FPSPlayerComponent->InputComponent->deadzone);
    moveInputAmt =
        MoveToward(moveInputAmt, walker.sprintActive ? 1 : Saturate(input), 3.5f * Clock::FrameTime());
}

bool Ironsights::wantsZoomPose() const {
    const FPSPlayer& player = *FPSPlayerComponent;
    const PlayerWeapons& inventory = *player.PlayerWeaponsComponent;
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    const float now = Clock::Now();
    // A possible backstab takes this pose without any zoom, but gives it up while the weapon is
    // shooting.
    const bool wanted = player.zoomed || (player.canBackstab && !weapon.shooting);
    const bool ready = now > inventory.switchTime + weapon.readyTimeAmt && !reloading &&
                       now > weapon.reloadLastStartTime + weapon.reloadLastTime;
    // A weapon that blocks and cannot shoot from the block leaves the pose for its swing: with a
    // shot at 10 s and a fireRate of 0.5, until 10.5 s.
    const bool swingsOutOfBlock = !player.canBackstab && weapon.zoomIsBlock && !weapon.shootFromBlock &&
                                  now <= weapon.shootStartTime + weapon.fireRate;
    return wanted && ready && !swingsOutOfBlock && player.hitPoints > 1 && inventory.currentWeapon != 0;
}

void Ironsights::TakeZoomPose() {
    const FPSPlayer& player = *FPSPlayerComponent;
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    // This goes before the position is built, because Drift reads it.
    strafeSideAmt = MoveToward(strafeSideAmt, weapon.strafeSideZoom, kBrisk * Clock::FrameTime());
    // With dzAiming the weapon stays at its unzoomed place and only the field of view narrows or
    // widens, with no sound from the sights.
    if (dzAiming) {
        nextPos = UnzoomedPosition();
        nextFov = weapon.zoomFOVDz;
    } else {
        nextPos = player.canBackstab
                      ? Vec3{weapon.backstabXPosition, weapon.backstabYPosition, weapon.backstabZPosition}
                      : Vec3{weapon.zoomXPosition, weapon.zoomYPosition, weapon.zoomZPosition};
        // The zoomed weapon takes two thirds of the sway, so a side of 0.015 moves it by 0.01.
        nextPos += Vec3{side / 1.5f, raise / 1.5f, 0} + Drift();
        nextFov = weapon.zoomFOVTp > 0 && player.CameraControlComponent->thirdPersonActive ? weapon.zoomFOVTp
                                                                                           : weapon.zoomFOV;
        SoundSights(true);
    }
    FovSmoothSpeed = yDampSpeed = 0.09f;
    zDampSpeed = 0.15f;
    // A backstab borrows the position and the smoothing only; walking speed, sensitivity and bob
    // stay as they were.
    if (player.canBackstab) return;

    FPSWalker->zoomSpeed = true;
    SmoothMouseLook& look = *player.MouseLookComponent;
    // Starting from the unchanged base keeps the factor from compounding over frames.
    if (!weapon.zoomIsBlock) look.sensitivityAmt = look.sensitivity * weapon.zoomSensitivity;
    ApproachBob({zoomPositionBob, zoomAngleBob, weapon.zoomBobPosition, weapon.zoomBobAngles}, kQuick);
    ApproachBobSpeed(
        1, (FPSWalker->crouched ? zoomBobSpeedCrouch : zoomBobSpeed) * swimBobSpeedAmt * moveInputAmt);
}

/// The offsets that every pose has.
Vec3 Ironsights::Drift() const {
    // Full sideways input with a strafeSideAmt of 0.2 shifts the weapon by 0.02.
    return {idleX + FPSWalker->inputX * 0.1f * strafeSideAmt,
            idleY + bobMove + switchMove + climbMove + jumpAmt + jumpmove, 0};
}

Vec3 Ironsights::UnzoomedPosition() const {
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    return Drift() + Vec3{horizontalGunPosAmt + sideMove + side + FPSWalker->leanAmt / 60,
                          weapon.unzoomYPosition + raise, weapon.unzoomZPosition};
}

void Ironsights::TakeUnzoomedPose() {
    const FPSPlayer& player = *FPSPlayerComponent;
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    FovSmoothSpeed = 0.18f;
    yDampSpeed = player.PlayerWeaponsComponent->switching ? 0.2f : 0.18f;
    zDampSpeed = 0.1f;
    // This has to come before the sprint's own depth is written at the end, which replaces only z.
    nextPos = UnzoomedPosition();
    FPSWalker->zoomSpeed = false;
    SoundSights(false);
    player.MouseLookComponent->sensitivityAmt = player.MouseLookComponent->sensitivity;

    const bool sprints = wantsSprintBob();
    const float strafeSide = reloading ? 0 : sprints ? weapon.strafeSideSprint : weapon.strafeSideUnzoom;
    strafeSideAmt = MoveToward(strafeSideAmt, strafeSide, kBrisk * Clock::FrameTime());
    // The speeds and amounts below belong to the sprint alone, so the other stances leave here
    // with their position already set.
    if (!sprints) return BobByStance();
    ApproachBob({sprintPositionBob, sprintAngleBob, weapon.sprintBobPosition, weapon.sprintBobAngles},
                kBrisk);
    ApproachBobSpeed(moveInputAmt, sprintBobSpeed);
    if (!reloading) nextPos.z = weapon.sprintZPosition;
}

bool Ironsights::wantsSprintBob() const {
    const FPSRigidBodyWalker& walker = *FPSWalker;
    // Being out of a crouch is not enough: the sprint bob waits until midPos is back at the full
    // standing height.
    const bool upright = !walker.crouched && !walker.prone && walker.midPos >= walker.standingCamHeight;
    const bool fighting = FPSPlayerComponent->zoomed || FPSPlayerComponent->InputComponent->fireHold;
    // When only forward sprints count, a diagonal needs strong forward or backward input: with
    // some sideways input, 0.7 fails and 0.8 passes.
    const bool runs = walker.forwardSprintOnly
                          ? walker.inputY != 0 && (walker.inputX == 0 || std::abs(walker.inputY) >= 0.75f)
                          : walker.inputY != 0 || walker.moving;
    return walker.sprintActive && !walker.cancelSprint && upright && !fighting && runs;
}

void Ironsights::BobByStance() {
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    // A player who is neither crouched nor prone but has not fully risen matches no branch, so the
    // bob holds its last amounts and speed meanwhile.
    if (FPSWalker->crouched) {
        ApproachBob({crouchPositionBob, crouchAngleBob, weapon.crouchBobPosition, weapon.crouchBobAngles},
                    kBrisk);
        ApproachBobSpeed(moveInputAmt, crouchBobSpeed);
    } else if (FPSWalker->prone) {
        ApproachBob({pronePositionBob, proneAngleBob, weapon.proneBobPosition, weapon.proneBobAngles},
                    kBrisk);
        ApproachBobSpeed(moveInputAmt, proneBobSpeed);
    } else if (FPSWalker->midPos >= FPSWalker->standingCamHeight) {
        // Swimming slows the bob but deepens its roll: a factor of 0.6 multiplies the third angle
        // by about 1.67.
        const Vec3 swimRoll{1, 1, 1 / swimBobSpeedAmt};
        ApproachBob({walkPositionBob, walkAngleBob * swimRoll, weapon.walkBobPosition,
                     weapon.walkBobAngles * swimRoll},
                    kBrisk);
        ApproachBobSpeed(1, walkBobSpeed * swimBobSpeedAmt * moveInputAmt);
    }
}

void Ironsights::ApproachBob(const Bob& goal, float cameraRate) {
    const float elapsed = Clock::SmoothedFrameTime();
    // The pair is widened with a zero to use the Vec3 form of MoveToward, and the zero is dropped
    // again on assignment.
    camPositionBobAmt =
        MoveToward(Vec3{camPositionBobAmt, 0}, Vec3{goal.camPosition, 0}, cameraRate * elapsed);
    camAngleBobAmt = MoveToward(camAngleBobAmt, goal.camAngles, cameraRate * elapsed);
    weapPositionBobAmt = MoveToward(weapPositionBobAmt, goal.weapPosition, kQuick * elapsed);
    weapAngleBobAmt = MoveToward(weapAngleBobAmt, goal.weapAngles, kQuick * elapsed);
}

/// Starts from `fromShare` of the present speed.
void Ironsights::ApproachBobSpeed(float fromShare, float goal) const {
    // The reference writes straight to the shared animator, which is how a const method changes
    // the speed. With speed 1, a share of 0.5, a goal of 1 and a frame of 0.02 s, it falls to 0.5
    // and regains 0.32, giving 0.82.
    float& speed = CamAndWeapAnimator->speed;
    speed = MoveToward(speed * fromShare, goal, kBrisk * Clock::SmoothedFrameTime());
}

}  // namespace bw
