#pragma once

#include <vector>

#include "engine/scene/object.h"

// Components that prepare or adjust a group of soldiers, usually their object's children.
namespace bw {

class EnemyAI;

/// Steps the living soldiers on and below its object on a period of its own, beside the registry.
class EnemyAI_Optimization final : public Component {
public:
    std::vector<Ref<EnemyAI>> Enemies;

    void startCor() { StartRoutine(&EnemyAI_Optimization::update); }

private:
    void OnStart() override;
    Routine update();
};

/// A group that the level holds still when its opening dialogue ends. Each soldier's next step frees him.
class DisableEnemies final : public Component {
public:
    static inline Ref<DisableEnemies> Instance;

    void DisableEnemiesFunc();
    void EnableEnemiesFunc();

private:
    void OnCreate() override { Schedule(&DisableEnemies::DeactiveFunc, 0); }
    void DeactiveFunc();
};

/// Takes soldiers off the registry and the radar, so that they stand and never act.
class RemoveTheseEnemiesFromEnemyAI final : public Component {
public:
    std::vector<Ref<Object>> Enemies;

    /// It starts after the soldiers, who must have registered by then.
    RemoveTheseEnemiesFromEnemyAI() { SetStepOrder(1); }

private:
    void OnStart() override;
};

/// Makes root objects of its children when it starts.
class UnparentEnemies final : public Component {
    void OnStart() override;
};

/// Despite its name, hides the children that are near the player when it starts.
class DeativateObjWhichIsNotCloserToPlayer final : public Component {
public:
    /// It starts after the player.
    DeativateObjWhichIsNotCloserToPlayer() { SetStepOrder(1); }

private:
    void OnStart() override;
};

/// Only marks a group.
class ActiveAndDisableEnemies final : public Component {};

}  // namespace bw
