/*
 * Chooses how the figure stands, walks and holds its weapon, and passes the choice to the
 * animation controllers. PoseLegs sets parameters that the figure and its first-person copy share;
 * TrackWeapon turns changes of weapon, shots and reloads into times, from which ChooseArms derives
 * the state of the arms. PoseArms fades the torso layer of the figure alone and lets BendToView
 * work out the trunk angles that OnLateFrame applies. Times far in the past stand for events that
 * have not happened.
 */
#include "engine/animation/animation_controller.h"
#include "engine/scene/clock.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/rig/smooth_mouse_look.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/fpskit/world/player_character.h"

namespace bw {
namespace {

constexpr float kSteppingTurn = 16;  ///< Degrees.
constexpr float kZoomedPace = 0.85f;
constexpr int kLongGunAnimType = 5;
constexpr float kNoShot = -16;
constexpr float kRaiseRate = 9, kRelaxRate = 3;

bool IsDrawnBow(const WeaponBehavior& weapon) {
    return weapon.tpWeaponAnimType == WeaponOnBody::kBowAnimType && weapon.pullAnimState;
}

Vec3 BlendAngles(Vec3 from, Vec3 to, float share) {
    return {BlendAngle(from.x, to.x, share), BlendAngle(from.y, to.y, 2 * share),
            BlendAngle(from.z, to.z, share)};
}

}  // namespace

void PlayerCharacter::PoseLegs() {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    // The time is taken on lying down and on getting up, so both hold the pose and block firing,
    // for 0.7 seconds by default.
    if (std::exchange(proneState, walker.prone) != walker.prone) proneTime_ = Clock::Now();
    proneTransition = Clock::Now() < proneTime_ + proneTransitionLength;
    weapon().disableFiring = proneTransition;

    forwardSpeedAmt = walker.inputYSmoothed;
    // Runs after forwardSpeedAmt is set and before it is sent, because a sprint replaces it with 1
    // or -1.
    moveState = ChooseMoveState();
    const MoveDir moveDir = ChooseMoveDir();
    const bool turnsOnSpot = moveDir != Still && !walker.moving;
    SetOnBoth("MoveState", moveState);
    SetOnBoth("MoveDir", moveDir);
    SetOnBoth("ForwardSpeed", forwardSpeedAmt * (FPSPlayerComponent->zoomed ? kZoomedPace : 1));
    SetOnBoth("MoveX", walker.inputXSmoothed);
    SetOnBoth("MoveY", walker.inputYSmoothed);
    SetOnBoth("StrafeAmt", turnsOnSpot ? 1 : std::abs(walker.inputXSmoothed));
    SetOnBoth("SwimBlend", walker.swimming ? Saturate(walker.inputYSmoothed) : 0);
    SetOnBoth("ProneTransition", !proneTransition ? 0 : walker.prone ? 1 : -1);
}

PlayerCharacter::MoveDir PlayerCharacter::ChooseMoveDir() const {
    const InputControl& input = *FPSPlayerComponent->InputComponent;
    // Forward and backward win over sideways: a diagonal push to the front right gives Forward.
    if (std::abs(input.moveY) > input.deadzone) return input.moveY > 0 ? Forward : Backward;
    if (std::abs(input.moveX) > input.deadzone) return input.moveX > 0 ? Right : Left;
    // In the outside view a standing figure steps round: when it lags by 20 degrees, more than 16,
    // it takes Right, and at -20 Left.
    if (tpModeState == true && std::abs(turnLag_) > kSteppingTurn) return turnLag_ > 0 ? Right : Left;
    return Still;
}

PlayerCharacter::MoveState PlayerCharacter::ChooseMoveState() {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    if (FPSPlayerComponent->hitPoints <= 0) return Dead;
    if (proneTransition) return moveState;
    if (!walker.grounded && !walker.swimming) return Airborne;
    if (walker.sprintActive && forwardSpeedAmt > FPSPlayerComponent->InputComponent->deadzone) {
        forwardSpeedAmt = walker.inputY <= -0.5f ? -1 : 1;
        // A sprint ends the raised arms that follow a shot; lastShot_ keeps the same shot from
        // raising them again.
        fireTime = kNoShot;
        return walker.moving ? Sprinting : moveState;
    }
    if (walker.crouched) return Crouched;
    if (walker.swimming) {
        // A bow counts as raised while it is drawn, other weapons while zoomed or for 0.4 * 2 =
        // 0.8 seconds after a shot.
        const bool raised = weapon().tpWeaponAnimType == WeaponOnBody::kBowAnimType
                                ? weapon().pullAnimState
                                : FPSPlayerComponent->zoomed || Clock::Now() < fireTime + 0.4f * fireUpTime;
        return raised ? SwimmingArmed : Swimming;
    }
    return walker.prone ? Prone : Upright;
}

void PlayerCharacter::TrackWeapon() {
    const PlayerWeapons& inventory = *FPSPlayerComponent->PlayerWeaponsComponent;
    const WeaponBehavior& held = weapon();
    if (inventory.currentWeapon != lastWeapon) {
        if (inventory.offhandThrowActive) anim->Trigger("Pull");
        SelectCurrentWeapon();
    }
    SetOnBoth("ShotgunAnim", held.tpUseShotgunAnims);
    SetOnBoth("OffhandMeleeBash", held.tpOffhandMeleeIsBash);
    if (held.shootStartTime > lastShot_) fireTime = lastShot_ = held.shootStartTime;

    const bool reloading = FPSPlayerComponent->IronsightsComponent->reloading;
    // Acts on the change alone: the start time is taken once, and ChooseArms ends the pose by
    // reloadDurationAmt, not by this flag.
    if (std::exchange(reloading_, reloading) != reloading) {
        if (reloading) reloadStartTime = Clock::Now();
        if (held.tpPistolAnim)
            held.tpPistolAnim->Trigger(reloading ? ParameterName("Reload") : ParameterName("Idle"));
    }
    if (held.tpWeaponAnimType == WeaponOnBody::kPistolAnimType) reloadDurationAmt = reloadDurationPistol;
    if (held.tpWeaponAnimType == kLongGunAnimType) {
        reloadDurationAmt = held.tpShotgunAnim ? reloadDurationShotgun : reloadDurationRifle;
    }
}

PlayerCharacter::ArmsState PlayerCharacter::ChooseArms() const {
    const FPSPlayer& player = *FPSPlayerComponent;
    const float now = Clock::Now();
    const float sinceSwitch = now - player.PlayerWeaponsComponent->switchTime;
    const bool switched = sinceSwitch > 1.1f * switchDuration;
    if (now < reloadStartTime + reloadDurationAmt && switched && !weapon().meleeActive) return Reloading;

    const bool aims = player.zoomed || now < fireTime + fireUpTime * fireDelay || IsDrawnBow(weapon()) ||
                      player.PlayerWeaponsComponent->offhandThrowActive ||
                      (fpTorsoAlwaysAims && tpModeState == false && !FPSWalkerComponent->inWater);
    // With a switchDuration of 0.3 the arms show Switching up to 0.3 seconds and may aim or reload
    // only after 0.33; between the two they are Relaxed.
    if (!aims || proneTransition || !switched) return sinceSwitch < switchDuration ? Switching : Relaxed;
    if (now < fireTime + fireShotTime) return Firing;
    return player.zoomed && weapon().zoomIsBlock ? Blocking : Aiming;
}

void PlayerCharacter::PoseArms() {
    const ArmsState arms = ChooseArms();
    const bool busy = arms != Relaxed && moveState != Dead && moveState != Prone;
    anim->Set("ArmsState", arms);
    // A full raise takes 1/9 of a second and a full fall 1/3, and the layer fades out for a prone
    // or dead figure whatever the arms do.
    anim->SetWeight(kTorsoLayer, MoveToward(anim->Weight(kTorsoLayer), busy ? 1 : 0,
                                            (busy ? kRaiseRate : kRelaxRate) * Clock::FrameTime()));
    // A trigger left unused would otherwise play its shot at a later raise.
    if (arms == Relaxed) anim->ClearTrigger("Fire");
    rotateHead = arms == Reloading;
    BendToView(moveState != Dead && (arms == Aiming || arms == Firing || arms == Blocking));
}

void PlayerCharacter::BendToView(bool aims) {
    const float pitch = FPSPlayerComponent->MouseLookComponent->inputY;
    // While he aims and the camera is rotating, neither branch runs and the last targets stand.
    if (!aims) {
        spineAnglesAmt = Lerp(spineAnglesAmt, {}, 24 * Clock::SmoothedFrameTime());
        chestAnglesAmt = Lerp(chestAnglesAmt, {}, 24 * Clock::SmoothedFrameTime());
    } else if (!FPSPlayerComponent->CameraControlComponent->rotating) {
        const bool prone = FPSWalkerComponent->prone, bow = IsDrawnBow(weapon());
        const Vec3 twist = kUp * (prone ? 0 : -angOffset);
        // At a pitch of 30 the default shares give the spine -12 and the chest -18, so that
        // together they follow the whole view; the twist is split 0.6 to 0.4 in the same way.
        spineAnglesAmt = pitch * (prone ? mLookAngProne : bow ? mLookAngBow : mLookAng) + twist * 0.6f;
        chestAnglesAmt = pitch * (prone ? mLookAngProne2 : bow ? mLookAngBow2 : mLookAng2) + twist * 0.4f;
    }
    spineAngles = BlendAngles(spineAngles, spineAnglesAmt, 12 * Clock::FrameTime());
    chestAngles = BlendAngles(chestAngles, chestAnglesAmt, 12 * Clock::FrameTime());
}

}  // namespace bw
