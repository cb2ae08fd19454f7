/*
 * Turns the state of the weapon and of the player into the pose of his arms, once a frame. OnFrame
 * first brings the eased raise and recoil up to date, then writes the graph's parameters, and
 * PoseArms and FollowCover follow. PoseArms hands its targets to the shoulder pivots, which step
 * after the poser and so see them in the same frame. FollowCover moves the camera target and the
 * crest of the vault curve.
 */
#include "content/player/player_poser.h"

#include <map>

#include "content/people/human_clips.h"
#include "content/people/motion/stances.h"
#include "engine/scene/clock.h"
#include "game/player/animation/animation_control.h"
#include "game/player/animation/ik_handler_player.h"
#include "game/player/animation/ik_shoulder_handler.h"
#include "game/player/movement/cover_position_player.h"
#include "game/player/state_manager.h"
#include "game/player/weapons/weapon_manager.h"

namespace bw {
namespace {

// Raising takes about 1/9 of a second from end to end, lowering after an aim a third of a second.
constexpr float kRaisePerSecond = 9;
constexpr float kLowerPerSecond = 3;
// At 60 frames a second each frame takes off 16/60, about 27 percent, of the kick that is left.
constexpr float kRecoilFadeRate = 16;
constexpr float kRecoilDistance = 0.045f;
constexpr float kRecoilPitch = 4;
constexpr float kPistolRecoilPitch = 14;
/// Turns the second pistol in, so that its shots meet the first one's at a usual range.
constexpr float kToeIn = 1.5f;
constexpr float kLeanViewRight = 0.35f;
constexpr float kLeanViewLeft = -1.45f;
constexpr float kLowCoverViewDrop = -0.12f;
constexpr float kCrouchViewDrop = -0.45f;
constexpr float kLeanViewRate = 9;
constexpr float kLowVault = 0.5f;
constexpr float kHighVault = 1.35f;

Hold HoldOf(const WeaponManager::WeaponReferenceBase& weapon) {
    if (weapon.IsPistol()) return weapon.WeaponLeftHand ? Hold::TwinPistols : Hold::Pistol;
    return weapon.IsLauncher() ? Hold::Launcher : Hold::LongGun;
}

// Builds a pose at its first use and keeps it. Map entries stay where they are as others are
// added, so the returned reference remains valid.
const CarryPose& PoseOf(Hold hold, Carry carry) {
    static std::map<std::pair<Hold, Carry>, CarryPose> poses;
    const auto [place, added] = poses.try_emplace({hold, carry});
    if (added) place->second = CarryPoseOf(hold, carry);
    return place->second;
}

/// One arm of a carry, measured from the shoulder that its pivot rides on.
CarryPose::Arm ArmOf(Hold hold, Carry carry, bool left) {
    const CarryPose& pose = PoseOf(hold, carry);
    CarryPose::Arm arm = left ? pose.left : pose.right;
    // Both pivots of a two-handed gun ride on the right shoulder, so the left arm must be measured
    // from there too. A pistol arm is measured from its own shoulder.
    const Vec3 origin = IsTwoHanded(hold) ? pose.right.shoulder : arm.shoulder;
    arm.hand.position -= origin;
    arm.elbow -= origin;
    return arm;
}

void AddPivot(Object& holder, const char* name, Ref<Object> shoulder) {
    auto& pivot = holder.AddChild(name).Add<IK_ShoulderHandler>();
    pivot.shoulderToTrack = shoulder;
    pivot.HandTarget = pivot.object().AddChild("Hand");
    pivot.ElbowTarget = pivot.object().AddChild("Elbow");
    pivot.SetStepOrder(2);  // After the poser.
}

}  // namespace

// Needs a current weapon from the first frame on, as its rounds and its hold are read each time.
void PlayerPoser::OnFrame() {
    const WeaponManager::WeaponReferenceBase* weapon = WeaponManager::Instance->currentWeapon;
    const StateManager& state = *StateManager::Instance;
    AnimationController& anim = PlayerAnimation();

    const bool handsBusy = state.Reloading || state.ChangeWeapon || state.GetingUp;
    const bool aiming = state.Aim && !handsBusy;
    // Busy hands override the aim and drop the gun at the fast rate, so a reload does not start
    // from a raised pose. The slow rate is for an aim that simply ends.
    raised_ = MoveToward(raised_, aiming ? 1 : 0,
                         Clock::FrameTime() * (aiming || handsBusy ? kRaisePerSecond : kLowerPerSecond));
    const int rounds = weapon->weaponStats.curBullets;
    // A shot is a drop in rounds on the same weapon. Changing from a gun with 30 rounds to one
    // with 12 gives no kick, nor does a reload, which adds rounds. The count must be compared
    // before it is stored below.
    const bool fired = std::exchange(lastWeapon_, weapon) == weapon && rounds < lastRounds_;
    lastRounds_ = rounds;
    recoil_ = fired ? 1 : Lerp(recoil_, 0, Clock::FrameTime() * kRecoilFadeRate);

    anim.Set("Hold", static_cast<float>(HoldOf(*weapon)));
    anim.Set("Raised", Smooth(raised_));
    anim.Set("Vaulting", state.vaulting);
    anim.Set("Hacking", state.ComputerHack);
    PoseArms(HoldOf(*weapon));
    FollowCover();
}

void PlayerPoser::PoseArms(Hold hold) {
    const IK_Handler_Player& arms = *IK_Handler_Player::Instance;
    const Ref<Object> before = std::exchange(lastPivot_, arms.RightShoulderIkHandler);
    // The aim comes from the pivot that served in the last frame, so a change of holder carries on
    // in the same direction. In the first frame there is none, and the present pivot's own
    // rotation serves.
    const Quat aim = (before ? before : lastPivot_)->rotation();

    // Blends elbow and hand from ready to aimed. The shoulder stays empty because ArmOf has
    // already taken it out of both.
    const auto eased = [&](bool left) {
        const CarryPose::Arm low = ArmOf(hold, Carry::Ready, left), high = ArmOf(hold, Carry::Aimed, left);
        const float t = Smooth(raised_);
        return CarryPose::Arm{{},
                              Lerp(low.elbow, high.elbow, t),
                              {Lerp(low.hand.position, high.hand.position, t),
                               Slerp(low.hand.rotation, high.hand.rotation, t)}};
    };
    const Vec3 grip = eased(false).hand.position;
    const Quat kick = FromEuler(-recoil_ * (IsTwoHanded(hold) ? kRecoilPitch : kPistolRecoilPitch), 0, 0);

    for (const bool left : {false, true}) {
        Object& object = left ? *arms.LeftShoulderIkHandler : *arms.RightShoulderIkHandler;
        object.SetRotation(aim);  // A pivot that was not in use has not been turned.
        const CarryPose::Arm arm = eased(left);
        const Quat toeIn = FromEuler(0, left && hold == Hold::TwinPistols ? kToeIn : 0, 0);
        // The kick turns each hand about the right grip, which keeps a supporting hand on its gun.
        // For the right hand the offset is zero, so it just slides back, by 4.5 cm at full recoil.
        const Vec3 hand = grip + kick * (arm.hand.position - grip) - kForward * recoil_ * kRecoilDistance;
        // Hand and elbow each fill two entries with one value, since the easing between the poses
        // is already done here.
        object.Get<IK_ShoulderHandler>()->ikPositions = {
            hand, hand, ToEuler(toeIn * kick * arm.hand.rotation), arm.elbow, arm.elbow};
    }
}

void PlayerPoser::FollowCover() {
    const StateManager& state = *StateManager::Instance;
    const bool atEnd = state.inCover && state.aimAtSides && !state.crouchCover;
    // At an end of the cover, the half he stands in decides: 0.8 gives -1 and 0.2 gives 1.
    // Elsewhere the sign of his direction does, with zero counting as 1.
    const int side = atEnd ? (state.coverPercentage > 0.5f ? -1 : 1) : state.coverDirection < 0 ? -1 : 1;
    PlayerAnimation().Set("CoverSide", static_cast<float>(side));

    Vec3 view = kRight * (!atEnd ? 0 : side > 0 ? kLeanViewRight : kLeanViewLeft);
    if (state.inCover && state.crouching) view.y = state.crouchCover ? kLowCoverViewDrop : kCrouchViewDrop;
    // Eases from wherever the target is now, so leaving cover brings it back to the follow point
    // without a jump.
    cameraTarget->SetLocalPosition(
        Lerp(cameraTarget->localPosition(), view, Clock::FrameTime() * kLeanViewRate));

    if (!state.coverPos) return;
    // Point 1 is the crest that the rig put between the start and the end of the leap. Its height
    // alone is changed here.
    Object& crest = state.vaultCurve->points.at(1)->object();
    const Vec3 place = Flat(crest.localPosition()) + kUp * (state.crouchCover ? kLowVault : kHighVault);
    if (place != crest.localPosition()) crest.SetLocalPosition(place);
}

// The right pivot must be added first, since the arms are later picked up by child index.
Object& AddArmHolder(Object& parent, std::string name, Ref<Object> rightShoulder, Ref<Object> leftShoulder) {
    Object& holder = parent.AddChild(std::move(name));
    AddPivot(holder, "Right", rightShoulder);
    AddPivot(holder, "Left", leftShoulder);
    return holder;
}

}  // namespace bw
