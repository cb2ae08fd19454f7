#pragma once

#include "content/soldiers/soldier.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"
#include "support/yard_test.h"

namespace bw {

/// The yard with the player at the origin, facing +z, ready for whatever soldiers a test posts.
class SoldierTest : public YardTest {
protected:
    using State = EnemyAI::AIstates;

    SoldierTest();

    /// Builds a soldier, and plays a frame so that he has started.
    EnemyAI& Post(const SoldierSettings& settings);
    /// Takes him off the scheduler, so that he stands as a target whatever he hears.
    void Pin(EnemyAI& soldier);
    /// Fails the test when he is not in that state in time.
    void AwaitState(const EnemyAI& soldier, State state, float seconds);
    /// One round of the player's gun, through the controls.
    void ShootAt(Vec3 point);

    static Object& player();
    /// The fill of the player's health bar.
    static float playerHealth();
    static EnemiesManager& registry() { return *EnemiesManager::GetInstance(); }
};

}  // namespace bw
