/*
 * Counts the soldiers that arrive when a caller sees the player or dies, when the player enters a
 * volume, and when a spawner is armed. Newcomers counts those marked Clone, which leaves out the
 * ones a test posts itself. The count is a running total of those present, so the order of cases
 * within a loop matters.
 */
#include "content/soldiers/reinforcements.h"

#include "game/soldiers/spawners/instantiate_enemies.h"
#include "support/soldier_test.h"

namespace bw {
namespace {

class Spawning : public SoldierTest {
protected:
    const Reinforcements kThree{{{-4, 0, 36}, {0, 0, 36}, {4, 0, 36}}, 2};

    static int Newcomers() {
        return static_cast<int>(
            std::ranges::count_if(FindAll<EnemyAI>(), [](auto brain) { return brain->Clone; }));
    }
};

TEST_F(Spawning, AFirstSightingCallsThemOneByOneAndOnlyOnce) {
    EnemyAI& caller = Post({.position = {0, 0, 10}, .yaw = 180, .calls = kThree});
    for (const int expected : {1, 2, 3}) {
        // The count is read after 1, 3 and 5 seconds. Arrivals are 2 seconds apart, so each
        // reading falls well clear of the next one.
        Play(expected == 1 ? 1 : 2);
        EXPECT_EQ(Newcomers(), expected);
    }
    // The caller holds entry 0, which makes entry 1 the first newcomer. He started at z = 36, so a
    // z below 33 shows that he has advanced.
    const EnemyAI& first = *registry().AllEnemies.at(1);
    EXPECT_EQ(first.target, player().Get<CharacterStats>());
    EXPECT_LT(first.object().position().z, 33);
    EXPECT_FALSE(first.charStats->EnemyNotDied);

    Pin(caller);
    // A kill can call reinforcements too, as the next test shows, but this caller has already used
    // his call.
    caller.charStats->KillCharacter();
    Play(7);
    EXPECT_EQ(Newcomers(), 3);
}

TEST_F(Spawning, AKillCallsThemButAMeleeTakedownDoesNot) {
    // The takedown has to come first: the newcomers from the kill are not removed, and would spoil
    // its expected 0.
    for (const auto death : {&CharacterStats::MeeleDeath, &CharacterStats::KillCharacter}) {
        EnemyAI& caller = Post({.position = {0, 0, 10}, .calls = kThree});
        Pin(caller);
        ((*caller.charStats).*death)();
        Play(5);
        EXPECT_EQ(Newcomers(), death == &CharacterStats::MeeleDeath ? 0 : 3);
    }
}

TEST_F(Spawning, AVolumeAnswersThePlayerOnce) {
    Spawn([&]() -> Object& { return BuildReinforcementTrigger({0, 0, 4}, 0, {6, 3, 1}, kThree); });
    // This soldier stands inside the volume from the start, so the 0 below shows that it does not
    // answer to him.
    Post({.position = {2, 0, 4}});
    Play(1);
    EXPECT_EQ(Newcomers(), 0);
    WalkTo({0, 0, 7});
    Play(6);
    WalkTo({0, 0, 0});
    EXPECT_EQ(Newcomers(), 3);
}

TEST_F(Spawning, ASpawnerSendsAWholeWaveEachTimeItIsArmed) {
    auto& spawner = *Spawn([]() -> Object& {
                         return BuildSpawner({0, 0, 36}, 3, 0.5f);
                     }).Get<InstantiateEnemies>();
    for (const int expected : {3, 6}) {
        // The flag is set again for the second wave, and the first wave stays, so the total goes
        // from 3 to 6.
        spawner.InstantiateEnemy = true;
        Play(4);
        EXPECT_EQ(Newcomers(), expected);
    }
}

}  // namespace
}  // namespace bw
