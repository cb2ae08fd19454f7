/*
 * Hands out the clips of the human figure, baking each the first time it is asked for. The clip
 * functions look up a slot by the traits they are given; if it is empty, they have the motion
 * performed, bake it under its name and store the shared result. Later calls with the same traits
 * get the same clip, so a caller that wants cues has to work on a copy. CarryPoseOf stands apart:
 * it solves a single posture and stores nothing.
 */
#include "content/people/human_clips.h"

#include <map>
#include <tuple>

#include "content/people/motion/actions.h"
#include "content/people/motion/gaits.h"
#include "content/people/motion/stances.h"

namespace bw {
namespace {

// Indexed by the value of the Gait, so the order must be that of the enum.
constexpr std::array<const char*, kGaitCount> kGaitNames{
    "Stand", "Crouch", "Pivot", "Walk", "CrouchWalk", "Sidle", "CrouchSidle", "Trot", "Jog", "Run", "Sprint"};
constexpr std::array<const char*, kCoverMoveCount> kCoverNames{"Idle", "Slide", "LeanOut", "RiseToAim"};

struct NamedAction {
    const char* name;
    Performance (*perform)(Hold);
};

// Indexed by the value of the Action: an entry out of order would give an action another one's
// motion and name.
constexpr std::array<NamedAction, kActionCount> kActions{{
    {"Fire", Perform::Fire},
    {"Reload", Perform::Reload},
    {"ChangeWeapon", Perform::ChangeWeapon},
    {"DrawSecondPistol", Perform::DrawSecondPistol},
    {"StowSecondPistol", Perform::StowSecondPistol},
    {"Flinch", Perform::Flinch},
    {"Typing", Perform::Typing},
    {"Search", Perform::Search},
    {"Signal", Perform::Signal},
    {"Talk", Perform::Talk},
    {"WipeBrow", Perform::WipeBrow},
    {"Stretch", Perform::Stretch},
    {"Startle", Perform::Startle},
    {"Fall", Perform::Fall},
    {"Vault", Perform::Vault},
    {"Climb", Perform::Climb},
    {"DiveTakeOff", Perform::DiveTakeOff},
    {"DiveFlight", Perform::DiveFlight},
    {"Lying", Perform::Lying},
    {"GetUp", Perform::GetUp},
    {"DiveLanding", Perform::DiveLanding},
    {"DeathOnFace", Perform::DeathOnFace},
    {"DeathOnBack", Perform::DeathOnBack},
    {"DeathToKnees", Perform::DeathToKnees},
    {"DeathCrouched", Perform::DeathCrouched},
    {"DeathLying", Perform::DeathLying},
}};

/// The place where the clip with these traits is kept.
template <class... Traits>
ClipPtr& Kept(Traits... traits) {
    // Each combination of trait types has a map of its own. An unknown key gets an empty pointer,
    // which the caller fills through the reference; that works because a std::map never moves its
    // elements.
    static std::map<std::tuple<Traits...>, ClipPtr> clips;
    return clips[{traits...}];
}

}  // namespace

ClipPtr GaitClip(Gait gait, Hold hold, Carry carry, int heading) {
    ClipPtr& clip = Kept(gait, hold, carry, heading);
    if (!clip) clip = PerformGait(gait, hold, carry, heading).Bake(NameOf(gait)).Share();
    return clip;
}

ClipPtr CoverClip(CoverMove move, Stature stature, int side, Hold hold) {
    ClipPtr& clip = Kept(move, stature, side, hold);
    if (!clip) {
        clip = PerformInCover(move, stature, Sign(side), hold).Bake(NameOf(move)).Share();
    }
    return clip;
}

ClipPtr ActionClip(Action action, Hold hold) {
    ClipPtr& clip = Kept(action, hold);
    const NamedAction& entry = kActions.at(static_cast<size_t>(action));
    if (!clip) clip = entry.perform(hold).Bake(entry.name).Share();
    return clip;
}

std::string_view NameOf(Gait gait) {
    return kGaitNames.at(static_cast<size_t>(gait));
}

std::string_view NameOf(CoverMove move) {
    return kCoverNames.at(static_cast<size_t>(move));
}

std::string_view NameOf(Action action) {
    return kActions.at(static_cast<size_t>(action)).name;
}

CarryPose CarryPoseOf(Hold hold, Carry carry) {
    const BonePoses bones = Solve(Standing(hold, carry));
    const auto arm = [&](float side) {
        using namespace Human;
        // Sided turns the right-hand bone into its left twin when the side is negative, so one
        // lambda serves both arms.
        return CarryPose::Arm{bones[Sided(RightUpperArm, side)].position,
                              bones[Sided(RightForearm, side)].position, bones[Sided(RightHand, side)]};
    };
    return {arm(kRightSide), arm(kLeftSide)};
}

}  // namespace bw
