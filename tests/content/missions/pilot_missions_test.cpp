
/*
 * Lets the automatic Pilot play a table of short missions and checks that each one is won, with
 * its objectives ticked off in the expected order. Each table entry becomes one test: its text
 * goes to Begin, the fixture's BeforeFrame hook hands control to the pilot, and a condition polled
 * by PlayUntil gathers the history of ticks. A mission may add a condition of its own, which has
 * to hold at one poll or more before the end.
 */
#include "game/player/input_handler.h"
#include "game/soldiers/character_stats.h"
#include "pilot/pilot.h"
#include "support/mission_test.h"

namespace bw {
namespace {

struct Mission {
    // Also the suffix of the GoogleTest name, so it must be unique in the table and hold no spaces
    // or punctuation.
    const char* name;
    /// Every state that the panel's ticks go through.
    const char* ticks;
    // The word TEXT stands inside raw strings, where the preprocessor replaces nothing, so it
    // reaches Begin as written.
    const char* text;
    /// Something that must have held on the way.
    bool (*seen)() = nullptr;
};

// The states in ticks have one digit for each TEXT in the mission. In LeverBombBossHostages the
// first bomb has no TEXT, so five steps give four digits. The digits keep the order of the text,
// not of completion: "00 01 11" means that the second objective is done first.
const Mission kMissions[] = {
    {"Reach", "0 1", R"(
[[objective]]
kind = 'chain'
steps = [{ kind = 'reach', at = [10, -30] }, { kind = 'reach', at = [-10, -20], TEXT }])"},
    {"Hostages", "0 1", R"(
[[objective]]
kind = 'chain'
steps = [{ kind = 'hostages', at = [0, -30], hostages = [[1, -28]], TEXT }])"},
    {"KillAllThenHostages", "00 10 11", R"(
squad = [{ soldiers = [{ at = [0, 10] }, { at = [8, 14] }] }]
objective = [{ kind = 'kill', TEXT },
    { kind = 'chain', steps = [{ kind = 'hostages', at = [0, -40], hostages = [{ at = [1, -38], who = 'scientist' }], TEXT }] }])"},
    {"CamerasThenHack", "000 100 110 111", R"(
cameras = [{ at = [[-20, 10], [25, 30]], face = 'south' }]
spawners = [{ at = [0, 20], count = 2 }]
scenery = [{ kind = 'house', at = [20, 20] }]
objective = [{ kind = 'cameras', TEXT },
    { kind = 'chain', steps = [{ kind = 'hack', at = [3, -42], face = 'west', TEXT }, { kind = 'reach', at = [0, -50], TEXT }] }])"},
    {"LeverBombBossHostages", "0000 1000 1100 1110 1111", R"(
squad = [{ soldiers = [{ at = [40, 50], kind = 'boss', name = 'boss' }] }]
[[objective]]
kind = 'chain'
steps = [{ kind = 'lever', at = [5, -40], face = 'south', TEXT },
    { kind = 'bomb', at = [-20, -35], face = 'east' }, { kind = 'bomb', at = [-20, -15], face = 'north', TEXT },
    { kind = 'kill', who = 'boss', TEXT },
    { kind = 'hostages', at = [20, 20], hostages = [[21, 22], [19, 22]], TEXT }])"},
    {"ScientistThenTankers", "000 100 110 111", R"(
[[objective]]
kind = 'chain'
steps = [{ kind = 'scientist', at = [0, 20], TEXT }, { kind = 'tanker', at = [20, 0], TEXT }, { kind = 'tanker', at = [-20, 0], TEXT }])"},
    {"EggsThenCage", "00 10 11", R"(
scenery = [{ kind = 'garden-wall', along = [[-8, 20], [-8, 4], [8, 4], [8, 20]], size = [0, 2.5, 0] }]
objective = [{ kind = 'eggs', eggs = [[0, 8], [20, -20]], TEXT },
    { kind = 'chain', steps = [{ kind = 'cage', at = [20, 10], face = 'south', TEXT }] }])"},
    {"Tankers", "0 1", R"(
objective = [{ kind = 'tankers', tankers = [[-20, 0], { at = [30, 30], face = 'east' }], TEXT }])"},
    {"TankersDoNotEndTheLevelBeforeTheGunners", "00 10 11", R"(
turrets = [{ at = [0, 50], face = 'south' }, { at = [-50, -50], optional = true }]
objective = [{ kind = 'tankers', tankers = [[8, -25]], TEXT }, { kind = 'gunners', TEXT }])"},
    {"FarGunnersThroughAScope", "0 1", R"(
pickups = [{ kind = 'weapon', gun = 'scoped-bolt-rifle', at = [3, -46] }]
turrets = [{ kind = 'tower', at = [[-25, 40], [20, 50]], face = 'south' }]
objective = [{ kind = 'gunners', TEXT }])",
     [] { return InputHandler::Instance->scoped(); }},
    {"HeavyGunWithARocket", "0 1", R"(
pickups = [{ kind = 'weapon', gun = 'rocket-launcher', at = [10, -46] }]
turrets = [{ kind = 'heavy', at = [[0, 20], [40, 40]], face = 'south', range = 40 }]
objective = [{ kind = 'gunners', TEXT }])"},
    {"TanksWithRockets", "00 01 11", R"(
pickups = [{ kind = 'weapon', gun = 'rocket-launcher', at = [4, -46] }]
squad = [{ soldiers = [{ at = [-30, 20], face = 'south' }] }]
objective = [{ kind = 'tanks', tanks = [{ at = [20, 30], patrol = [[20, 30], [-20, 30], [-20, 45]] },
    { at = [-30, 40], face = 'east', halts = true, patrol = [[-30, 40], [30, 40]] }], TEXT }, { kind = 'kill', TEXT }])"},
    {"WavesWithTheDog", "0 1", R"(
dog = true
pickups = [{ kind = 'health', at = [4, -52] }]
scenery = [{ kind = 'garden-wall', along = [[-12, -37], [12, -37]], size = [0, 2.5, 0] }]
objective = [{ kind = 'waves', waves = [{ from = [[0, -20]], count = 2 }, { from = [[-9, -20], [9, -20]], kind = 'pistol' }], TEXT }])",
     // The dog gets its bite in: he leaves the man to it.
     [] {
         // True only while a soldier is being bitten. The test keeps the first true result, so it
         // doesn't matter that the moment passes.
         const auto bitten = [](const Ref<CharacterStats>& soldier) { return soldier->DogAttacking; };
         return std::ranges::any_of(FindAll<CharacterStats>(), bitten);
     }},
};

class PilotMission : public MissionTest, public testing::WithParamInterface<Mission> {
protected:
    Pilot pilot;

private:
    void BeforeFrame() override { pilot.Act(); }
};

// The mission must still be undecided after Play(6), before the pilot has learnt to fight, so a
// mission that wins itself fails here.
TEST_P(PilotMission, IsWonWithItsLinesTickedInOrderAndNotByWaiting) {
    const Mission& mission = GetParam();
    Begin(mission.text);
    Play(6);
    ASSERT_EQ(Outcome(), Ending::None);

    pilot.LearnToFight();
    std::string history = Ticks();
    // Starts true for a mission without a condition. That also keeps the null function pointer
    // from being called below, since the || stops at a true left side.
    bool seen = !mission.seen;
    const auto over = [&] {
        // Adds a state only when it differs from the last one: "00" followed by "10" gives "00
        // 10", however many frames each lasts. Two ticks between two polls would give "00 11" and
        // fail the comparison. This runs before the outcome is returned, so the winning state is
        // recorded too.
        if (!history.ends_with(Ticks())) history += ' ' + Ticks();
        seen = seen || mission.seen();
        return Outcome() != Ending::None;
    };
    // The result isn't needed: if time runs out, the outcome is still None and the next check
    // fails.
    PlayUntil(over, 200);
    EXPECT_EQ(Outcome(), Ending::Won);
    EXPECT_EQ(history, mission.ticks);
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Every, PilotMission, testing::ValuesIn(kMissions),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace bw
