#include "content/missions/objectives/tallies.h"

#include "engine/core/strings.h"
#include "game/level/objectives/objective_counters.h"
#include "game/level/objectives/objective_line.h"
#include "game/level/objectives/wave_mission.h"

namespace bw {
namespace {

using WaveMission = KillAllEnemies_EnemiesInstantiatingMission;

/// Follows the waves, and ticks their line off once the last is dead. With other lines on the panel it keeps
/// the mission from ending the level, and leaves that to the panel.
class WaveTally final : public ObjectiveCounter {
public:
    Ref<Label> readout;
    Ref<Object> line;
    bool alone = true;

private:
    void OnFrame() override {
        WaveMission& mission = *Get<WaveMission>();
        if (mission.IsScheduled(&WaveMission::GameComplete)) {
            if (alone) {
                ObjectiveLine::Tick(*line, 1);
            } else {
                mission.Cancel(&WaveMission::GameComplete);
                CountOne();
            }
            return SetEnabled(false);
        }
        // The index runs ahead once a wave has come in full, so it names the wave only at a newcomer.
        if (mission.EnemyObj) wave_ = mission.Index + 1;
        readout->SetText(Concat(wave_, " / ", mission.enemiesInstantiation.size()));
    }
    Object& entry() const override { return *line; }
    Ref<Label> text() const override { return nullptr; }

    int wave_ = 1;
};

/// Follows the tankers' count, and ticks their line off like any other counter.
class TankerTally final : public ObjectiveCounter {
public:
    Ref<Label> readout;
    Ref<Object> line;
    bool alone = true;

private:
    void OnStart() override { readout->SetText(ToText(Counter)); }
    void OnFrame() override {
        while (Counter > std::max(TankerCount::Count - (alone ? 0 : 1), 0)) CountOne();
        if (alone) Cancel(&ObjectiveCounter::LevelComplete);  // The last shot has seen to that.
    }
    Object& entry() const override { return *line; }
    Ref<Label> text() const override { return readout; }
};

/// Ticks the tanks' line off once the last is gone.
class TankTally final : public ObjectiveCounter {
public:
    Ref<Object> line;
    bool alone = true;

private:
    void OnFrame() override {
        while (Counter > std::max(EnemyTankCount::TankCount, 0)) CountOne();
        EnemyTankCount& tanks = *Get<EnemyTankCount>();
        // Only one of the two may end the level.
        alone ? Cancel(&ObjectiveCounter::LevelComplete) : tanks.Cancel(&EnemyTankCount::GameComplete);
    }
    Object& entry() const override { return *line; }
    Ref<Label> text() const override { return nullptr; }
};

}  // namespace

Label& TrackTanks(ObjectivePanel& panel, EnemyTankCount& counter) {
    const ObjectivePanel::Line line = panel.AddLine("", ObjectivePanel::TickPlace::Second);
    auto& tally = counter.object().Add<TankTally>();
    tally.line = line.entry;
    tally.Counter = counter.object().childCount();
    counter.TextObj = panel.AddReadout(Icon::Tank).object();
    panel.Await(tally);
    return *line.text;
}

Label& TrackWaves(ObjectivePanel& panel, WaveMission& mission) {
    const ObjectivePanel::Line line = panel.AddLine("", ObjectivePanel::TickPlace::Second);
    auto& tally = mission.object().Add<WaveTally>();
    tally.line = line.entry;
    tally.readout = panel.AddReadout(Icon::Enemy);
    tally.Counter = 1;
    panel.Await(tally);
    return *line.text;
}

Label& TrackTankers(ObjectivePanel& panel, TankerCount& counter) {
    const ObjectivePanel::Line line = panel.AddLine("", ObjectivePanel::TickPlace::Second);
    auto& tally = counter.object().Add<TankerTally>();
    tally.line = line.entry;
    tally.readout = panel.AddReadout(Icon::Fuel);
    tally.Counter = counter.object().childCount();
    panel.Await(tally);
    return *line.text;
}

void AwaitOtherLines(TankerCount& counter) {
    counter.object().AddChild(
        "OtherObjectives");  // One more, which no shot reaches, keeps the count above 0.
    counter.Get<TankerTally>()->alone = false;
}

void AwaitOtherLines(WaveMission& mission) {
    mission.Get<WaveTally>()->alone = false;
}

void AwaitOtherLines(EnemyTankCount& counter) {
    counter.Get<TankTally>()->alone = false;
}

}  // namespace bw
