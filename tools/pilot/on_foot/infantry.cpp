#include "pilot/on_foot/infantry.h"

#include "engine/scene/clock.h"
#include "game/player/movement/player_control.h"
#include "game/player/state_manager.h"
#include "game/player/weapons/weapon_manager.h"
#include "pilot/on_foot/errands.h"
#include "pilot/soldier_controls.h"

namespace bw {
namespace {

constexpr float kEngageRange = 38;
/// In metres: how much nearer a target seems that shoots back, and one he is already aiming at.
constexpr float kThreatBonus = 25;
constexpr float kEngagedBonus = 12;
constexpr float kRethinkSeconds = 0.5f;
constexpr float kFarAhead = 60;

bool InControl(Hands& hands) {
    return PlayerControl::Instance && !PlayerControl::Instance->Car && hands.Find("Stick");
}

}  // namespace

bool Infantry::Play(Hands& hands) {
    if (!InControl(hands)) return false;
    const std::vector<Target> targets = FindTargets();
    const std::optional<Mark> mark = ChooseMark(targets);
    engaged_ = mark ? mark->target->object : nullptr;
    TendWeapon(hands, mark.has_value());

    if (std::abs(Clock::Now() - errandChosenAt_) > kRethinkSeconds) {
        errand_ = ChooseErrand(targets);
        errandChosenAt_ = Clock::Now();
    }
    if (mark) {
        Shoot(hands, *mark);
    } else if (errand_) {
        Travel(hands, *errand_);
    }
    return true;
}

std::optional<Infantry::Mark> Infantry::ChooseMark(const std::vector<Target>& targets) const {
    std::optional<Mark> best;
    float bestScore = kInfinity;
    for (const Target& target : targets) {
        const float distance = Distance(target.object->position(), OnFoot::Position());
        const float score =
            distance - (target.threat ? kThreatBonus : 0) - (target.object == engaged_ ? kEngagedBonus : 0);
        if (distance > kEngageRange || score >= bestScore) continue;
        if (const std::optional<Vec3> point =
                VisiblePoint(target, OnFoot::EyeWhenFacing(target.points.front()))) {
            best = Mark{&target, *point};
            bestScore = score;
        }
    }
    return best;
}

void Infantry::Shoot(Hands& hands, const Mark& mark) {
    const float miss = OnFoot::AimAt(hands, mark.point);
    const StateManager& state = *StateManager::Instance;
    if (state.inCover && !state.crouchCover && !state.aimAtSides) return hands.Steer({0, -1});
    const bool steady = mark.target->threat || miss < 0.2f;
    if (steady && Hits(OnFoot::LineOfFire(), *mark.target)) hands.Hold("Fire");
}

void Infantry::Travel(Hands& hands, Vec3 goal) {
    const Vec3 next = wayfinder_.NextPoint(OnFoot::Position(), goal);
    OnFoot::AimAt(hands,
                  OnFoot::LineOfFire().origin + Normalized(Flat(next - OnFoot::Position())) * kFarAhead);
    if (StateManager::Instance->inCover) return hands.Steer({0, -1});
    OnFoot::SteerToward(hands, next);
}

void Infantry::TendWeapon(Hands& hands, bool fighting) {
    const WeaponManager::WeaponReferenceBase& weapon = *WeaponManager::Instance->currentWeapon;
    const WeaponManager::WeaponStats& stats = weapon.weaponStats;
    if (hands.Tap("Refill") || StateManager::Instance->Reloading) return;
    const bool wanted = stats.curBullets == 0 ||
                        (!fighting && stats.curBullets * 2 < stats.maxBullets && weapon.carryingAmmo > 0);
    if (wanted) hands.Tap("Reload");
}

}  // namespace bw
