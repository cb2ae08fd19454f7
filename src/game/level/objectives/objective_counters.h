#pragma once

#include "engine/core/strings.h"
#include "engine/ui/label.h"

namespace bw {

/// Counts down what is left of an objective.
class ObjectiveCounter : public Component {
public:
    int Counter = 0;
    Ref<Label> EnemyLeft;

    /// Takes one off, and shows the rest.
    void Lower() {
        --Counter;
        if (EnemyLeft) EnemyLeft->SetText(ToText(Counter));
    }
    /// Lowers the counter, and ticks the objective off when nothing is left.
    void CountOne() {
        Lower();
        if (Counter < 1) ActiveObjectivePanel();
    }
    void ActiveObjectivePanel() {}
    void LevelCompleteOrNot() {}
};

class EnemyCount final : public ObjectiveCounter {
public:
    static inline Ref<EnemyCount> Instance;
    bool KillAllEnemies = false;
};

class EnemyCount1 final : public ObjectiveCounter {
public:
    static inline Ref<EnemyCount1> Instance;
    bool KillAllEnemies = false;
};

class EggCount final : public ObjectiveCounter {
public:
    static inline Ref<EggCount> Instance;
};

class CameraCount final : public ObjectiveCounter {
public:
    static inline Ref<CameraCount> Instance;
};

class TankerCount final : public Component {
public:
    static inline int Count = 0;
};

}  // namespace bw
