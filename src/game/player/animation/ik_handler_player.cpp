/*
 * Points the player's arms and gaze at a look point on top of the animation. FixedTick eases that
 * point toward what the camera sees or the locked target, turns the shoulder pivots to it and
 * blends their poses. OnIkPass then hands the pivots' targets to the animation as goals, or in
 * cover puts the left hand on the weapon. Init has to come first, and both pivot objects must be
 * set by then.
 */
#include "game/player/animation/ik_handler_player.h"

#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "game/common/hand_goals.h"
#include "game/player/animation/animation_control.h"
#include "game/player/animation/ik_shoulder_handler.h"
#include "game/player/state_manager.h"
#include "game/player/takedowns/stealth.h"
#include "game/player/weapons/player_auto_target_sight.h"
#include "game/player/weapons/weapon_manager.h"

namespace bw {
namespace {

constexpr float kLookRayLength = 1000;
constexpr float kOpenSkyDistance = 100;
/// Aiming at anything nearer would twist the arms across the body.
constexpr float kNearestLookPoint = 6;
constexpr float kSecondPoseFromAngle = 20;
constexpr float kCoverHandRate = 1.5f;
constexpr float kRecoverySeconds = 0.5f;

void FollowPivot(HandGoal& hand, const IK_ShoulderHandler& pivot, float weight) {
    PutHandOn(hand, *pivot.HandTarget, weight);
    hand.elbow = pivot.ElbowTarget->position();
    hand.elbowWeight = weight;
}

}  // namespace

void IK_Handler_Player::Init() {
    Instance = this;
    State = Get<StateManager>();
    init();
    curLookPos = object().position() + object().forward() * kOpenSkyDistance;  // Not the far-off origin.
}

void IK_Handler_Player::init() {
    anim = Get<AnimationController>();
    TempFunc();
}

void IK_Handler_Player::TempFunc() {
    rightShoulderIKbase = RightShoulderIkHandler->Get<IK_ShoulderHandler>();
    leftShoulderIKbase = LeftShoulderIkHandler->Get<IK_ShoulderHandler>();
}

void IK_Handler_Player::UsePivotsOf(const Object& holder) {
    RightShoulderIkHandler = holder.child(0);
    LeftShoulderIkHandler = holder.child(1);
    // Fetches the handlers from the new objects; without it the arms would go on following the
    // previous pivots.
    init();
}

void IK_Handler_Player::FixedTick() {
    if (!ActiveIK || !PlayerAnimation().Flag("OnGround")) return;
    const float blend = Clock::FrameTime() * ikSpeed;
    curLookPos = Lerp(curLookPos, PickLookPoint(), blend);
    if (debugCube) debugCube->SetPosition(Lerp(debugCube->position(), curLookPos, blend));
    TurnPivots(blend);
    BlendPivotPoses();
}

Vec3 IK_Handler_Player::PickLookPoint() const {
    if (const Ref<Object> locked = PlayerAutoTargetSight::LockedTarget()) return locked->child(0).position();
    const Ray view{cam->position(), cam->forward()};
    const auto hit = Physics::CastRay(view, kLookRayLength, layer);
    if (!hit) return view.At(kOpenSkyDistance);
    // Measures along the player's facing to the hit object's origin, not to the hit point. An
    // origin 4 ahead, or behind him, fails the test, and the look point moves 1000 out along the
    // view.
    const float ahead = Dot(object().forward(), hit->object->position() - object().position());
    return ahead > kNearestLookPoint ? hit->point : view.At(kLookRayLength);
}

void IK_Handler_Player::TurnPivots(float blend) {
    // The left pivot gets the right one's rotation too, so both arms aim in parallel instead of
    // converging.
    const Quat aim = LookAlong(curLookPos - rightShoulderIKbase->object().position());
    const auto turn = [&](Object& pivot) { pivot.SetRotation(Slerp(pivot.rotation(), aim, blend)); };
    turn(rightShoulderIKbase->object());
    if (TwoHandedWeapon) turn(leftShoulderIKbase->object());
}

void IK_Handler_Player::BlendPivotPoses() {
    const float offAxis = Angle(object().PointToLocal(curLookPos) - shoulderForwardDir, shoulderForwardDir);
    const float targetPosLerp = offAxis > kSecondPoseFromAngle && anim->Flag("CanMove") ? 1 : 0;
    // Moves by 1 a second, and the pivots read the value as metres. With poses 0.3 apart the hand
    // arrives after 0.3 seconds; on the way back from 1 it stays put for the first 0.7.
    curPosLerp = MoveToward(curPosLerp, targetPosLerp, Clock::FrameTime());
    rightShoulderIKbase->lerpRate = curPosLerp;
    if (TwoHandedWeapon) leftShoulderIKbase->lerpRate = curPosLerp;
}

void IK_Handler_Player::OnIkPass(int /*layer*/) {
    if (!State || !WeaponManager::Instance->currentWeapon) return;
    if (MayAim()) HoldAimingPose();
    const bool handIsBusy =
        State->Reloading || State->ChangeWeapon || WeaponManager::Instance->currentWeapon->WeaponLeftHand;
    // Comes after the aiming pose because both may set the left hand, and in cover this grip has
    // to win.
    if (State->inCover && !handIsBusy) HoldWeaponInCover();
    // Has to come last: HoldAimingPose assigns the whole look goal without a point, which would
    // wipe one set earlier.
    anim->ik.look.point = curLookPos;
}

bool IK_Handler_Player::MayAim() const {
    const StateManager& state = *State;
    const bool busy =
        state.Reloading || state.prepareToJump || state.GetingUp || state.DisableIK || state.ChangeWeapon;
    // In cover he aims only while Aim is set. While this returns false the aim weight stands
    // still, so aiming resumes from the old value unless ZeroIKValues ran in between.
    return !Stealth::IsKilling() && ActiveIK && !busy && (!state.inCover || state.Aim);
}

void IK_Handler_Player::HoldAimingPose() {
    targetAimWeight = TargetWieghtInverse ? 1 : 0;
    // At an ikSpeed of 0.4 the full change from 0 to 1 takes 2.5 seconds.
    curAimWeight = MoveToward(curAimWeight, targetAimWeight, Clock::FrameTime() * ikSpeed);

    IkGoals& ik = anim->ik;
    // Lying down, the hands go to full weight at once, while the gaze below still follows the
    // gradual weight.
    const float weight = State->layingdown ? 1 : curAimWeight;
    FollowPivot(ik.rightHand, *rightShoulderIKbase, weight);
    if (TwoHandedWeapon || WeaponManager::Instance->newWeapon->WeaponLeftHand) {
        FollowPivot(ik.leftHand, *leftShoulderIKbase, weight);
    }
    ik.look = {.weight = curAimWeight, .body = bodyWeight, .head = 1, .clamp = clampWeight};
}

void IK_Handler_Player::HoldWeaponInCover() {
    // Closes a share of the remaining gap at each pass: a step of 0.02 seconds covers 3 percent of
    // it.
    inCovreLeftHand = Lerp(inCovreLeftHand, 1, Clock::FrameTime() * kCoverHandRate);
    PutHandOn(anim->ik.leftHand, *WeaponManager::Instance->currentWeapon->CoverLeftHand, inCovreLeftHand);
    anim->ik.leftHand.elbow = leftShoulderIKbase->ElbowTarget->position();
}

void IK_Handler_Player::DefaultSpeed() {
    Schedule(&IK_Handler_Player::defaultSpeed, kRecoverySeconds);
}

void IK_Handler_Player::defaultSpeed() {
    ZeroIKValues();
    State->GetingUp = false;
    slerpSpeed = 2;
    // default_ikSpeed starts at 0 and is filled when OverridingGetUp is entered, so that must have
    // happened before this runs.
    ikSpeed = default_ikSpeed;
}

}  // namespace bw
