#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class EnemyAI;

/// The registry of a level's enemy soldiers, and the scheduler that bounds the cost of their brains: each
/// frame it steps the next few in turn, and those on its priority list. It runs only in a level that has a
/// player or a wave mission when it starts.
class EnemiesManager final : public Component {
public:
    static inline Ref<EnemiesManager> Instance;  ///< Set when it starts.
    static inline Ref<EnemiesManager> instance;  ///< Set when it is created.
    /// Clear it to have the priority list skipped once.
    static inline bool RunUpdate = true;
    /// While it is clear, bursts are held.
    static inline bool EnemyCanShoot = true;

    /// In the order they registered. A soldier leaves it when he is killed or taken out of it; one destroyed
    /// otherwise stays as an empty entry, which the batches pass over.
    std::vector<Ref<EnemyAI>> AllEnemies;
    std::vector<Ref<EnemyAI>> overrideUpdateOrder;  ///< The priority list.
    std::vector<Ref<EnemyAI>> toTick;               ///< This frame's batch.
    int enemyIndex = 0;
    int enemyBudget = 5;

    bool AttackSoundOrNot = false;  ///< A batch has shown a fight.
    bool StartSound = true;         ///< The cycle of callouts is off.
    bool NoEnemyAlert = false;      ///< Despite its name: some soldier has a target.
    bool EnemyFreezesOrNot = false;

    EnemiesManager();

    /// Makes one if the scene has none.
    static Ref<EnemiesManager> GetInstance();

    /// Puts a soldier on the priority list or takes him off it.
    void SetUrgent(EnemyAI& soldier, bool urgent);
    void Unregister(EnemyAI& soldier);

    /// Stops the scheduler and holds every registered soldier motionless.
    void FreezeEnemies();
    void UnFreezeEnemies();

    /// Whether some soldier has a target.
    bool ActiveSound();
    void enableSound() { StartSound = true; }

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;

    /// Collects the batch.
    void myUpdate();
    void UpdateCallouts();
    void Ticking();

    bool scheduling_ = false;
};

}  // namespace bw
