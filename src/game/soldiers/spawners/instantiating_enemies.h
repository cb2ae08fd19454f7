#pragma once

#include "engine/scene/object.h"
#include "game/soldiers/spawners/enemies_instantiation.h"

namespace bw {

class CharacterStats;
class EnemyAI;

/// Puts a soldier who has just been spawned on full alert, running after `quarry`.
void LaunchAfter(const Object& soldier, Ref<CharacterStats> quarry);

/// A trigger volume that calls reinforcements the first time the player enters it.
class CollissionEnemyInstantiation final : public Component {
public:
    EnemiesInstantiation2 enemiesInstantiation;
    bool OnlyOnce = true;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A level's reinforcements. It works through the list of one soldier and of one volume at a time: a second
/// caller of the same kind takes the first one's place.
class InstantiatingEnemies final : public Component {
public:
    static inline Ref<InstantiatingEnemies> Instance;

    Template InstantiateEnemyObj;
    Ref<EnemyAI> EnemyRef;
    Ref<CollissionEnemyInstantiation> colEnemyInstantiation;
    Ref<Object> EnemyObj;  ///< The newcomer, until the wait after him is over.

    void InstantiateEnemiesFunc() { StartRoutine(&InstantiatingEnemies::Instantiating); }
    void ColInstantiateEnemiesFunc() { StartRoutine(&InstantiatingEnemies::ColInstantiating); }

private:
    void OnStart() override { Instance = this; }

    Routine Instantiating();
    Routine ColInstantiating();
    template <class Source>
    Routine WorkThrough(Ref<Source>* source);
};

}  // namespace bw
