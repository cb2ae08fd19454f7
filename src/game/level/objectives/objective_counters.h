#pragma once

#include <vector>

#include "engine/ui/label.h"

// Each counter starts at the number of its object's direct children, which are its targets. It does not
// watch them: whoever destroys one counts it.
namespace bw {

/// A counter with a line on the objective panel. The line's child 1 is its tick, and its grandparent is
/// the panel.
class ObjectiveCounter : public Component {
public:
    int Counter = 0;
    std::vector<Ref<Object>> AllObjectivesCompletes;  ///< The ticks of all the level's objectives.
    Ref<Object> CollisionPoint;                       ///< Shown when some are still open; optional.

    /// Takes one off, and shows the rest.
    void Lower();
    /// Lowers the counter, and ticks the objective off when nothing is left.
    void CountOne();

    /// Ticks the objective off, shows the panel for two seconds, and tests the level.
    void ActiveObjectivePanel();
    void DeactiveObjectivePanel();
    void LevelCompleteOrNot();
    /// Ticks count only while the panel is shown. An open one reveals `CollisionPoint`.
    bool IsObjectivesComplete() const;
    void LevelComplete();

protected:
    void CountChildren();

private:
    virtual Object& entry() const = 0;
    virtual Ref<Label> text() const = 0;
};

/// What the counters of soldiers and of cameras share.
class KillCounter : public ObjectiveCounter {
public:
    Ref<Object> ObjectiveKillAllEnemies;
    bool KillAllEnemies = false;  ///< Soldiers are counted only while it is set.
    Ref<Label> EnemyLeft;         ///< Optional; its parent is shown at the start.

private:
    Object& entry() const override { return *ObjectiveKillAllEnemies; }
    Ref<Label> text() const override { return EnemyLeft; }
};

class EnemyCount final : public KillCounter {
public:
    static inline Ref<EnemyCount> Instance;

private:
    void OnCreate() override;
};

/// A second group: gunners, heavy guns and tanks.
class EnemyCount1 final : public KillCounter {
public:
    static inline Ref<EnemyCount1> Instance;

private:
    void OnCreate() override;
};

class CameraCount final : public KillCounter {
public:
    static inline Ref<CameraCount> Instance;

private:
    void OnStart() override;
};

class EggCount final : public ObjectiveCounter {
public:
    static inline Ref<EggCount> Instance;

    Ref<Object> ObjectiveDestroyAllEggs;
    Ref<Label> EggLeft;  ///< Optional; its parent is shown at the start.

private:
    void OnCreate() override;
    Object& entry() const override { return *ObjectiveDestroyAllEggs; }
    Ref<Label> text() const override { return EggLeft; }
};

/// Whoever destroys a tank lowers `TankCount` and calls UpdateTankCount.
class EnemyTankCount final : public Component {
public:
    static inline Ref<EnemyTankCount> Instance;
    static inline int TankCount = 0;

    int HowManyTank = 0;
    Ref<Object> TextObj;  ///< Carries the label; optional.

    /// With none left, the level is won three seconds later.
    void UpdateTankCount();
    void GameComplete();
    void AllTankDestroyed();

private:
    void OnStart() override;
    void ShowCount();
};

/// Whoever destroys the last fuel tanker ends the level himself.
class TankerCount final : public Component {
public:
    static inline int Count = 0;

private:
    void OnStart() override { Count = object().childCount(); }
};

class HerbiDinoLeft final : public Component {
public:
    static inline Ref<HerbiDinoLeft> Instance;

    int Counter = 0;
    Ref<Label> HerbiLeftText;  ///< Optional; its parent is shown at the start.

    void GameOver();

private:
    void OnCreate() override;
};

}  // namespace bw
