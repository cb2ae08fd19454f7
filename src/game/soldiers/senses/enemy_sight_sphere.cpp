/*
 * Keeps a list of the other side's characters inside a trigger, and hands one of them to the brain
 * as its target. The trigger events fill and empty the list, and Tick reads it only while the
 * brain has no target. Being picked does not mean a clear line of sight, as no ray is cast here.
 * Reinforcements bypass the list and get their target in Init.
 */
#include "game/soldiers/senses/enemy_sight_sphere.h"

#include "engine/physics/collider.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/player_or_gunner.h"

namespace bw {

void EnemySightSphere::Link() {
    enAI = object().GetUpward<EnemyAI>();
    charStats = object().GetUpward<CharacterStats>();
}

void EnemySightSphere::Init() {
    Link();
    if (enAI->Clone) enAI->target = PlayerOrGunner::Record();
}

Ref<CharacterStats> EnemySightSphere::Candidate(const Object& other) const {
    const Ref<CharacterStats> record = other.Get<CharacterStats>();
    if (!record || !enAI || enAI->Clone) return nullptr;
    const bool counts = enAI->PlayerSoldier ? record->team != 0 && other.name() != "EnemyBack"
                                            : record->team != 0 || other.name() == "Player (1)";
    return counts ? record : nullptr;
}

void EnemySightSphere::OnTriggerEnter(Collider& other) {
    const Ref<CharacterStats> record = Candidate(other.object());
    if (!record || record->team == charStats->team) return;
    if (std::ranges::count(trackingTargets, record) == 0) trackingTargets.push_back(record);
}

void EnemySightSphere::OnTriggerExit(Collider& other) {
    if (const Ref<CharacterStats> record = Candidate(other.object())) std::erase(trackingTargets, record);
}

void EnemySightSphere::Tick() {
    if (enAI->Clone || enAI->target) return;
    // The earliest arrival who is noticed wins, not the nearest: if the first is behind the
    // soldier and the second in front, he takes the second.
    const auto first = std::ranges::find_if(
        trackingTargets, [this](const Ref<CharacterStats>& entry) { return entry && Notices(*entry); });
    if (first != trackingTargets.end()) enAI->target = *first;
}

bool EnemySightSphere::Notices(const CharacterStats& candidate) const {
    if (enAI->PlayerSoldier) return true;
    const float angle =
        Angle(object().parent()->forward(), candidate.object().position() - object().position());
    // The limit counts to either side: at 60, someone 59 degrees to the left or right is inside.
    // The hiding test asks about the player, whoever the candidate is.
    return angle < charStats->viewAngleLimit && !PlayerOrGunner::IsHiddenFrom(object());
}

void EnemySightSphere::RemoveFromPlayerSoldier(const Object& other) {
    const Ref<CharacterStats> record = other.Get<CharacterStats>();
    if (!record) return;
    std::erase(trackingTargets, record);
    // Cleared even if the target was someone else.
    if (enAI) enAI->target = nullptr;
}

bool EnemySightSphere::CheckingEnemyShootingFromFrontOrNot() const {
    return PlayerOrGunner::HasHisBackTo(object());
}

}  // namespace bw
