/*
 * Finds the one figure that the soldiers fight, and answers questions about his record, distance
 * and facing. The other functions look him up through Figure on each call, so no link to him is
 * kept here. Without a figure there is no record and no distance, and his back counts as not
 * turned.
 */
#include "game/soldiers/player_or_gunner.h"

#include "game/level/objectives/wave_mission.h"
#include "game/player/animation/ik_control_s.h"
#include "game/player/movement/player_control.h"
#include "game/player/state_manager.h"
#include "game/soldiers/character_stats.h"

namespace bw::PlayerOrGunner {

Ref<Object> Figure() {
    if (PlayerControl::Instance) return PlayerControl::Instance->object();
    const auto mission = KillAllEnemies_EnemiesInstantiatingMission::Instance;
    if (mission && mission->ifMachineGunner) return mission->ifMachineGunner;
    return IKControlS::Instance ? &IKControlS::Instance->object() : nullptr;
}

Ref<CharacterStats> Record() {
    const Ref<Object> figure = Figure();
    return figure ? figure->GetUpward<CharacterStats>() : nullptr;
}

std::optional<float> DistanceFrom(const Object& soldier) {
    const Ref<Object> figure = Figure();
    if (!figure) return std::nullopt;
    return Distance(soldier.position(), figure->position());
}

bool IsHiddenFrom(const Object& watcher) {
    const Ref<StateManager> state = StateManager::Instance;
    return state && state->inCover && !state->Aimming && !HasHisBackTo(watcher);
}

bool HasHisBackTo(const Object& watcher) {
    const Ref<Object> figure = Figure();
    // With him at the origin facing (0, 0, 1) and the watcher at (0, 0, -5) the product is 5, so
    // his back is turned. A watcher exactly to his side gives 0, which does not count.
    return figure && Dot(figure->forward(), figure->position() - watcher.position()) > 0;
}

}  // namespace bw::PlayerOrGunner
