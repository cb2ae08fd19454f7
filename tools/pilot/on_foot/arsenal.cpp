/*
 * Readies and reloads the player's weapon by tapping on-screen controls. Prepare makes at most one
 * tap a call toward the wanted weapon and scope, so it has to be called again until it returns
 * true. TapPatiently spaces those taps, while KeepLoaded taps without that wait.
 */
#include "pilot/on_foot/arsenal.h"

#include "engine/scene/clock.h"
#include "game/player/input_handler.h"
#include "game/player/state_manager.h"
#include "game/player/weapons/weapon_manager.h"
#include "pilot/perception.h"

namespace bw {
namespace {

using Weapon = WeaponManager::WeaponReferenceBase;
using Use = Arsenal::Use;

constexpr float kPatience = 0.7f;

Use UseOf(const Weapon& weapon) {
    return weapon.IsLauncher() ? Use::Rocket : weapon.IsScoped() ? Use::Scope : Use::Ordinary;
}

/// Of those that he carries for this use, the one that does harm fastest; none when he has none.
const Weapon* BestFor(Use use) {
    // Divides by fireRate as by a time for each shot: 20 damage at 0.1 gives 200 and beats 60 at
    // 0.5, which gives 120. Null counts as 0, so a weapon must do some harm to be chosen.
    const auto harm = [](const Weapon* weapon) {
        return weapon ? weapon->Damage / weapon->weaponStats.fireRate : 0;
    };
    const Weapon* best = nullptr;
    for (const Weapon* weapon : WeaponManager::Instance->AvailableWeapons) {
        if (UseOf(*weapon) == use && harm(weapon) > harm(best)) best = weapon;
    }
    return best;
}

}  // namespace

bool Arsenal::Carries(Use use) {
    return BestFor(use) != nullptr;
}

Use Arsenal::UseOfSlot(int slot) {
    return UseOf(WeaponManager::Instance->Weapons.at(slot));
}

bool Arsenal::Prepare(Hands& hands, Use use) {
    const bool holdsIt = WeaponManager::Instance->currentWeapon == BestFor(use);
    const bool wantsScope = holdsIt && use == Use::Scope;
    // Without the right weapon in hand wantsScope is false, so an open scope is closed before the
    // next weapon is tapped for.
    if (InputHandler::Aim != wantsScope) {
        TapPatiently(hands, "Scope");
    } else if (!holdsIt) {
        TapPatiently(hands, "NextWeapon");
    }
    return holdsIt && InputHandler::Instance->scoped() == wantsScope;
}

void Arsenal::TapPatiently(Hands& hands, std::string_view control) {
    const StateManager& state = *StateManager::Instance;
    // The difference is taken without its sign, so a clock that has started over does not hold up
    // the taps until it catches up.
    if (state.Reloading || state.ChangeWeapon || std::abs(Clock::Now() - tappedAt_) < kPatience) return;
    if (hands.Tap(control)) tappedAt_ = Clock::Now();
}

void Arsenal::KeepLoaded(Hands& hands, bool fighting) {
    const Weapon& weapon = *WeaponManager::Instance->currentWeapon;
    const WeaponManager::WeaponStats& stats = weapon.weaponStats;
    if (hands.Tap("Refill") || StateManager::Instance->Reloading) return;
    // With room for 30 rounds, 14 left are worth a reload outside a fight and 15 are not; a person
    // in cover tops up even from 29, fighting or not.
    const bool worthWhile = Perception::Current().PlaysAsAPerson()
                                ? StateManager::Instance->inCover && stats.curBullets < stats.maxBullets
                                : !fighting && stats.curBullets * 2 < stats.maxBullets;
    const bool wanted = stats.curBullets == 0 || (worthWhile && weapon.carryingAmmo > 0);
    if (wanted) hands.Tap("Reload");
}

}  // namespace bw
