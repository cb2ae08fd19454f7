/*
 * Lists the enemy soldiers who can be fought and tests by ray whether a shot would reach them.
 * FindSoldiers makes a Target of each, with its aim points in order of preference; VisiblePoint
 * tries the points in that order and returns the first that Hits confirms. The aim order and the
 * ray test both read HandleShooting::Instance unchecked, so it must exist before they run.
 */
#include "pilot/on_foot/targets.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/level/objectives/objective_counters.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/player/weapons/handle_shooting.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/companions/dog_script.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {
namespace {

// Needs a collider on both the body and the head, since the aim points come from the centres of
// their bounds.
Target SoldierTarget(const EnemyAI& brain, const CharacterStats& record) {
    const Object& soldier = brain.object();
    Target target{.object = brain.object(), .threat = static_cast<bool>(brain.target)};
    // He is required if the level counts every enemy, or if he is an objective himself.
    const bool counted = record.EnemyNotDied && EnemyCount::Instance && EnemyCount::Instance->KillAllEnemies;
    target.required = counted || record.MainObjective;

    const Vec3 middle = soldier.Get<Collider>()->bounds().center();
    const Vec3 head = brain.Head->Get<Collider>()->bounds().center();
    // A little under halfway up from middle to head: at heights 1.0 and 1.6 the chest is at 1.27.
    const Vec3 chest = Lerp(middle, head, 0.45f);
    // Like a person, he takes his time over a head only while that man is not shooting at him.
    target.points = target.threat ? std::vector{chest, head, middle} : std::vector{head, chest, middle};
    // Positive when he faces away from the player: the player at z = 0 and a soldier at z = 10
    // facing +z give 10. The chest then comes first, and head, chest, middle turns into chest,
    // head, middle. If it is first already, the swap changes nothing.
    if (Dot(soldier.forward(), soldier.position() - HandleShooting::Instance->object().position()) > 0) {
        std::ranges::iter_swap(target.points.begin(), std::ranges::find(target.points, chest));
    }
    return target;
}

/// A person leaves the man that he has sent the dog at to the dog.
bool LeftToTheDog(const Object& soldier) {
    const Ref<DogScript> dog = DogScript::Instance;
    return dog && dog->AttackMode && dog->Target.get() == &soldier;
}

}  // namespace

std::vector<Target> FindSoldiers() {
    std::vector<Target> targets;
    if (!EnemiesManager::instance) return targets;
    for (const Ref<EnemyAI>& brain : EnemiesManager::instance->AllEnemies) {
        if (!brain || !brain->object().activeInScene()) continue;
        // An empty record drops him from the list, as does a dog at work on him.
        const Ref<CharacterStats> record = EnemyKillBookkeeping::LivingSoldier(brain->object());
        if (record && !record->DogAttacking && !LeftToTheDog(brain->object()))
            targets.push_back(SoldierTarget(*brain, *record));
    }
    return targets;
}

bool Hits(const Ray& line, const Target& target) {
    const auto hit = Physics::CastRay(line, kInfinity, HandleShooting::Instance->layerMask);
    // Only the first thing on the ray counts, so a wall in front makes this false, as does hitting
    // nothing.
    return hit && hit->object->IsWithin(*target.object);
}

std::optional<Vec3> VisiblePoint(const Target& target, Vec3 eye) {
    for (const Vec3& point : target.points) {
        // The ray does not end at the point, and any part of the target that it meets first will
        // do.
        if (Hits({eye, point - eye}, target)) return point;
    }
    return std::nullopt;
}

}  // namespace bw
