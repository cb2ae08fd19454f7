#pragma once

#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "game/common/preference_keys.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/soldiers/character_stats.h"
#include "support/level_test.h"

namespace bw {

/// A test of a mission on the bare field, which has the longest time limit, so that a mission without an
/// objective still has an end. In its text, TEXT stands for a line's key.
class MissionTest : public LevelTest {
protected:
    using Ending = GameOverAndCompleteHandler::Ending;

    static constexpr int kLevel = 20;

    static std::string FileOf(std::string mission) {
        for (size_t at; (at = mission.find("TEXT")) != std::string::npos;)
            mission.replace(at, 4, "text = 'play'");
        return "area = [[-60, -60], [60, 60]]\nplayer = { at = [0, -50] }\ntime_limit = 3599\n" + mission;
    }

    void Begin(std::string mission) {
        Preferences::WriteInt(Pref::WeaponSelectedIndex, 1);
        Enter(kLevel, FileOf(std::move(mission)));
    }

    static Object& Player() { return PlayerControl::Instance->object(); }
    static Image& HealthBar() { return *Player().Get<PlayerHealth>()->HealthBar; }
    static Ending Outcome() { return GameOverAndCompleteHandler::Instance->ending(); }
    static void PutPlayer(float x, float z) { Player().SetPosition(kOrigin + Vec3{x, 0.03f, z}); }

    /// As any killer would.
    static void Slay(const Object& soldier) {
        using namespace EnemyKillBookkeeping;
        CharacterStats& record = *soldier.Get<CharacterStats>();
        ObjectiveStep(record);
        CounterStep(record);
        RegistryStep(record);
        DeathStep(record);
        ForgetStep(record);
    }

    /// A 1 for each line of the panel that is ticked off, and a 0 for the others.
    static std::string Ticks() {
        std::string ticks;
        for (const Object* root : RootObjects()) {
            if (root->name() != "Objectives") continue;
            root->VisitTree(Hidden::Include, [&](const Object& object) {
                if (object.name() == "Tick") ticks += object.active() ? '1' : '0';
            });
        }
        return ticks;
    }
};

}  // namespace bw
