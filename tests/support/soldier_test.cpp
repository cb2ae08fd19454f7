/*
 * Readies the yard for soldiers and drives fights in it. Construction loads the scene through
 * Enter, adds the soldiers' services, bakes navigation and marks the cutscene as over before one
 * more frame is played. Tests then post soldiers, wait on their states and shoot through the same
 * hands that YardTest moves.
 */
#include "support/soldier_test.h"

#include "content/level/practice_yard.h"
#include "content/soldiers/reinforcements.h"
#include "engine/ui/image.h"
#include "game/level/temp_game_manager.h"
#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"
#include "game/player/weapons/weapon_manager.h"

namespace bw {

SoldierTest::SoldierTest() {
    Enter();
    Assemble([] { BuildSoldierServices(); });
    Yard::BakeNavigation();
    TempGameManager::CutsceneOver = true;
    Step();
}

EnemyAI& SoldierTest::Post(const SoldierSettings& settings) {
    const Object& soldier = Spawn([&]() -> Object& { return BuildSoldier(settings); });
    Step();
    return *soldier.Get<EnemyAI>();
}

void SoldierTest::Pin(EnemyAI& soldier) {
    registry().Unregister(soldier);
}

void SoldierTest::AwaitState(const EnemyAI& soldier, State state, float seconds) {
    EXPECT_TRUE(PlayUntil([&] { return soldier.aiStates == state; }, seconds))
        << "he is in " << NameOf(soldier.aiStates) << ", not " << NameOf(state);
}

void SoldierTest::ShootAt(Vec3 point) {
    // A reference, so both waits see the live count, while `before` is a copy taken after aiming.
    // With 12 rounds, the trigger is held until the count reads 11 or less.
    const int& rounds = WeaponManager::Instance->currentWeapon->weaponStats.curBullets;
    EXPECT_TRUE(PlayUntil([&] { return rounds > 0; }, 6));
    AimAt(point);
    const int before = rounds;
    EXPECT_TRUE(hands.Hold("Fire"));
    EXPECT_TRUE(PlayUntil([&] { return rounds < before; }, 6));
    hands.Release();
    Play(0.3f);
}

Object& SoldierTest::player() {
    return PlayerControl::Instance->object();
}

float SoldierTest::playerHealth() {
    return player().Get<PlayerHealth>()->HealthBar->fill();
}

}  // namespace bw
