/*
 * Sets up the objects that bring more soldiers into a scene: the shared manager, a volume that
 * carries a list of spawn points, and a spawner that sends waves from one spot. Soldiers are
 * passed around as templates, functions that build a new one at each call, and they come with
 * orders to hunt.
 */
#include "content/soldiers/reinforcements.h"

#include "content/soldiers/waypoint.h"
#include "engine/physics/shapes.h"
#include "game/common/layers.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/spawners/instantiate_enemies.h"
#include "game/soldiers/spawners/instantiating_enemies.h"

namespace bw {

Object& BuildSoldierServices(SoldierKind reinforcement) {
    Object& owner = Object::Make("Enemy Manager");
    owner.Add<EnemiesManager>();
    owner.Add<InstantiatingEnemies>().InstantiateEnemyObj = ReinforcementTemplate(reinforcement);
    return owner;
}

Template ReinforcementTemplate(SoldierKind kind, bool counted) {
    // Captures by value, so the template can outlive this call. No soldier is built until it is
    // run.
    return
        [=]() -> Object& { return BuildSoldier({.kind = kind, .orders = Orders::Hunt, .counted = counted}); };
}

EnemiesInstantiation BuildSpawnList(const Reinforcements& reinforcements) {
    // With no points the list is switched off as well as empty.
    EnemiesInstantiation list{.InstantiateEnemy = !reinforcements.points.empty(),
                              .DelayBetweenInstantation = reinforcements.secondsApart};
    for (const Vec3& point : reinforcements.points) {
        // The waypoints are made now, along with the list.
        list.PositionsOfInstantiation.emplace_back(BuildWaypoint("SpawnPoint", point));
    }
    return list;
}

Object& BuildReinforcementTrigger(Vec3 position, float yaw, Vec3 size, const Reinforcements& reinforcements) {
    Object& volume = Object::Make("ReinforcementTrigger");
    volume.SetLayer(Layer::Sensor);
    volume.Place(position, FromEuler(0, yaw, 0));
    // Raised by half its height so that it stands on `position`: a height of 3 spans 0 to 3.
    volume.Add<BoxShape>(size, kUp * (size.y / 2)).SetTrigger(true);
    volume.Add<CollissionEnemyInstantiation>().enemiesInstantiation = BuildSpawnList(reinforcements);
    return volume;
}

Object& BuildSpawner(Vec3 position, int waveSize, float secondsApart) {
    Object& owner = BuildWaypoint("Spawner", position);
    owner.Add<SphereShape>(0.05f, kUp * -0.1f).SetTrigger(true);  // Buried, out of the way of shots.
    auto& spawner = owner.Add<InstantiateEnemies>();
    // Riflemen fill two of the three places, and a pistol soldier the third.
    spawner.Enemy1 = spawner.Enemy2 = ReinforcementTemplate(SoldierKind::Rifleman);
    spawner.Enemy3 = ReinforcementTemplate(SoldierKind::PistolSoldier);
    spawner.InstantiatePoint = owner;
    spawner.HowManyEnemiesToInstantiate = waveSize;
    spawner.WaitToInstantiateOtherEnemy = secondsApart;
    return owner;
}

}  // namespace bw
