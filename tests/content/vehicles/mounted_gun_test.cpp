/*
 * Puts the player behind a fixed machine gun and tests the waves that attack him, the gun's heat
 * and casings, its ride on a lorry and the end of the level. Missions are written as text, and
 * most share one opening that places the gunner. Time is run on either for a fixed span or until
 * the outcome changes, and gauges, ticks and positions are then read from the game's own
 * instances. These belong to the current level, so they must be fetched again after each new
 * start.
 */
#include "content/vehicles/car_run.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/common/layers.h"
#include "game/level/objectives/model_destroy.h"
#include "game/level/objectives/objective_counters.h"
#include "game/level/temp_game_manager.h"
#include "game/player/player_health.h"
#include "game/player/weapons/hit_targets.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"
#include "game/vehicles/mounted_gun/gun_controls.h"
#include "game/vehicles/mounted_gun/turret_firing.h"
#include "pilot/pilot.h"
#include "support/mission_test.h"

namespace bw {
namespace {

// Reads the gun's state through what the player sees: the health bar, the heat gauge and the
// casings in the air.
class MountedGun : public MissionTest {
protected:
    // Puts the area and the gunner before the given text, so a mission passed in here states
    // neither of them.
    void BeginAtTheGun(const std::string& mission) {
        Enter(kLevel,
              "area = [[-60, -60], [60, 60]]\nplayer = { kind = 'gunner', at = [0, -50] }\n" + mission);
    }
    static Image& Health() { return *PlayerHealth::Instance->HealthBar; }
    // Runs backwards: 1 is a cold gun, 0 one that is too hot to fire.
    static float Heat() { return CoolDownImageMachineGun::Instance->cooldownimage->fill(); }
    /// How red the gauge is drawn: its red over its green.
    static float Redness() {
        const Color color = CoolDownImageMachineGun::Instance->cooldownimage->color;
        return color.r / color.g;
    }
    static int CasingsOut() {
        int out = 0;
        // Counts the casings of the gun's fixed stock that are showing at this moment.
        for (const Ref<Object>& casing : TurretFiring::Instance->BulletCasing) out += casing->activeInScene();
        return out;
    }

    static constexpr std::string_view kTwoWaves =
        "objective = [{ kind = 'waves', text = 'play', waves = [{ from = [[0, 30]], count = 2 }, { from = "
        "[[10, "
        "30]], count = 2 }] }]";
};

TEST_F(MountedGun, TheWavesComeForTheGunnerAndKillHimIfHeLetsThem) {
    BeginAtTheGun(std::string(kTwoWaves));
    // Nobody touches the controls, so the soldiers must reach and kill him on their own.
    EXPECT_TRUE(PlayUntil([] { return Outcome() == Ending::Lost; }, 90));
    EXPECT_LE(Health().fill(), 0);
}

TEST_F(MountedGun, IsWonByThePilotWithTheGaugeAndTheCasingsKeptInBounds) {
    BeginAtTheGun(std::string(kTwoWaves));
    Pilot pilot;
    pilot.LearnToFight();
    int mostCasings = 0;
    // Asked again and again while time runs, it also plays: each call lets the pilot act and notes
    // the largest number of casings out. It stops at any ending, so a defeat shows at once and not
    // after 90 s.
    const auto over = [&] {
        pilot.Act();
        mostCasings = std::max(mostCasings, CasingsOut());
        return Outcome() != Ending::None;
    };
    EXPECT_TRUE(PlayUntil(over, 90));
    EXPECT_EQ(Outcome(), Ending::Won);
    EXPECT_GT(mostCasings, 0);
}

TEST_F(MountedGun, WavesAndTankersTogetherEndTheLevelOnlyOnceBothAreDone) {
    const auto slayTheWave = [] {
        // A copy of the list, since killing a soldier may change the one it came from while the
        // loop is still going through it.
        const std::vector<Ref<EnemyAI>> soldiers = EnemiesManager::GetInstance()->AllEnemies;
        for (const Ref<EnemyAI>& soldier : soldiers) Slay(soldier->object());
    };
    const auto blowUpTheTanker = [] {
        ASSERT_FALSE(BlowUpTanker(*FindFirst<ModelDestroy>()->object().FindChild("Tank"), false));
    };
    // Both orders are played, so neither objective can end the level just by being the last one
    // finished.
    for (const bool wavesFirst : {true, false}) {
        SCOPED_TRACE(wavesFirst);
        BeginAtTheGun(
            "objective = [{ kind = 'waves', text = 'play', waves = [{ from = [[0, 30]] }] },\n"
            "{ kind = 'tankers', text = 'play', tankers = [[40, 40]] }]");
        ASSERT_TRUE(PlayUntil([] { return !EnemiesManager::GetInstance()->AllEnemies.empty(); }, 5));
        wavesFirst ? slayTheWave() : blowUpTheTanker();
        // Longer than the 6 s in which the win must come below, so no ending here means that the
        // level truly waits for the other half.
        Play(8);
        EXPECT_EQ(Outcome(), Ending::None);
        // One digit for each objective in the mission's order, the waves first.
        EXPECT_EQ(Ticks(), wavesFirst ? "10" : "01");
        wavesFirst ? blowUpTheTanker() : slayTheWave();
        EXPECT_TRUE(PlayUntil([] { return Outcome() == Ending::Won; }, 6));
        EXPECT_EQ(Ticks(), "11");
    }
}

TEST_F(MountedGun, OverheatsAfterItsCapacityAndCoolsWhenLeftAlone) {
    BeginAtTheGun(std::string(kTwoWaves));
    EXPECT_EQ(Heat(), 1);
    // A moment for the gauge to take its colour. This shade is also what the gun must return to in
    // the end.
    Play(0.1f);
    const float cool = Redness();
    EXPECT_LT(cool, 1);
    hands.Hold("Fire");
    Play(4);
    // Four seconds of fire use up about 0.57 of the gauge, or 0.14 a second, so it runs out after
    // some 7 s. The next four seconds therefore reach the bottom.
    EXPECT_NEAR(Heat(), 0.43f, 0.06f);
    EXPECT_GT(Redness(), cool);
    // They hide themselves, but the gun throws them faster; with all ten out it throws none.
    EXPECT_GE(CasingsOut(), 8);
    EXPECT_LE(CasingsOut(), 10);
    Play(4);
    EXPECT_LT(Heat(), 0.05f);  // Each frame's cooling lets one more shot go.
    EXPECT_GT(Redness(), 2);
    hands.Release();
    Play(4);
    EXPECT_EQ(Heat(), 1);
    EXPECT_FLOAT_EQ(Redness(), cool);
}

TEST_F(MountedGun, LetsGoOfItsTriggerWhenTheLevelEndsWithTheButtonHeld) {
    BeginAtTheGun(std::string(kTwoWaves));
    // Leaving for the menu comes last because it takes the level away; after the defeat a fresh
    // one is begun for it.
    for (const bool leaveScene : {false, true}) {
        hands.Hold("Fire");
        Play(1);
        // The trigger is a static flag, so it outlives the scene. Left set, it would have the next
        // gun firing with no button held.
        ASSERT_TRUE(FireMachineGun::Fire);
        // Shows that shots were really fired, not just that the flag was set.
        EXPECT_LT(Heat(), 1);
        if (leaveScene) {
            Scenes::Load("MainMenu");
            Step(2);
        } else {
            PlayerHealth::Instance->Died();
            ASSERT_TRUE(PlayUntil([] { return Outcome() == Ending::Lost; }, 3));
        }
        EXPECT_FALSE(FireMachineGun::Fire);
        hands.Release();
        if (!leaveScene) BeginAtTheGun(std::string(kTwoWaves));
    }
}

TEST_F(MountedGun, RidesTheLorryOnceTheBriefingEndsAndNotBefore) {
    Load(kLevel,
         "area = [[-60, -60], [60, 60]]\nplayer = { kind = 'gunner', at = [0, -50], route = [[0, 0], [30, "
         "20]] }\n"
         "objective = [{ kind = 'tankers', text = 'play', tankers = [[40, 40]] }]");
    const Ref<Object> gun = TurretFiring::Instance->object();
    const Vec3 start = gun->position();
    Play(3);  // The briefing: it sits on the lorry from 0.1 s on, and the lorry waits.
    ASSERT_FALSE(TempGameManager::CutsceneOver);
    EXPECT_TRUE(Near(gun->position(), start, 0.2f));
    ASSERT_TRUE(gun->parent());
    EXPECT_EQ(gun->parent()->name(), "CarRig");
    // The same mission again, this time entered past the briefing, so the lorry may set off.
    Enter(kLevel,
          "area = [[-60, -60], [60, 60]]\nplayer = { kind = 'gunner', at = [0, -50], route = [[0, 0], [30, "
          "20]] }\n"
          "objective = [{ kind = 'tankers', text = 'play', tankers = [[40, 40]] }]");
    // The first gun went with its level. The start position is still good, as both missions place
    // the gunner alike.
    const Ref<Object> riding = TurretFiring::Instance->object();
    Play(8);
    // At 5 m a second, 8 s make 40 m, which leaves room for setting off slowly.
    EXPECT_GT(Distance(riding->position(), start), 30);
    EXPECT_LT(Angle(riding->up(), kUp), 2);
}

TEST_F(MountedGun, TheEndCameraSeesTheGunnerWhereHeFellBehindHisSandbags) {
    BeginAtTheGun("objective = [{ kind = 'tankers', text = 'play', tankers = [[40, 40]] }]");
    const Object& figure = *FindNamed("Gunner");
    PlayerHealth::Instance->HealthBar->SetFill(0);
    PlayerHealth::Instance->Died();
    ASSERT_TRUE(PlayUntil([] { return Outcome() == Ending::Lost; }, 5));
    Play(2);
    // Taken after two more seconds, when he has fallen and the end camera is showing.
    const Vec3 eye =
        GameOverAndCompleteHandler::Instance->GameCompleteCamera->GetInTree<Camera>()->object().position();
    Vec3 body;  // He lies where he knelt, behind his gun.
    // The hips are used because they move with the fall, and so tell where the body lies.
    figure.VisitTree(Hidden::Skip, [&](const Object& bone) {
        if (bone.name() == "Hips") body = bone.position();
    });
    // Scenery on the line from the camera to his hips, the sandbags above all, would hide him.
    EXPECT_FALSE(Physics::CastLine(eye, body, LayerMask::Of({Layer::Scenery}), Among::Solids));
}

TEST_F(MountedGun, TheLorryHaltsAtAStopForItsWaitOrUntilTheFightThereIsOver) {
    // A soldier and a counted tanker by the stop, 20 m along; another tanker far off, which holds nobody up.
    // Either of the two near ones holds the lorry there.
    const std::string kRoute =
        "area = [[-60, -60], [60, 60]]\nplayer = { kind = 'gunner', at = [0, -50], route = [{ at = [0, -30], "
        "wait = 12 }, [0, 10]] }\n"
        "squad = [{ soldiers = [{ at = [12, -22], face = 'east' }] }]\n"
        "objective = [{ kind = 'tankers', text = 'play', tankers = [[-14, -26], [40, 50]] }]";
    enum class Cleared { Nothing, TheSoldier, Both };
    // With the soldier dead and the tanker whole, the lorry must still wait; this case shows that
    // one of the two is enough to hold it.
    for (const Cleared cleared : {Cleared::Nothing, Cleared::TheSoldier, Cleared::Both}) {
        SCOPED_TRACE(static_cast<int>(cleared));
        Enter(kLevel, kRoute);
        const Ref<Object> gun = TurretFiring::Instance->object();
        Play(6);  // 20 m at 5 m a second, and 2 s of the wait.
        const Vec3 halted = gun->position();
        // From z = -50 to the stop at -30, plus the gun's own place on the lorry's bed.
        EXPECT_NEAR(halted.z, kOrigin.z - 30 + kLorryBed.z, 1.5f);
        if (cleared != Cleared::Nothing) Slay(FindFirst<EnemyAI>()->object());
        if (cleared == Cleared::Both) {
            for (const Ref<ModelDestroy>& tanker : FindAll<ModelDestroy>()) {
                if (Distance(tanker->object().position(), halted) < 30) tanker->DestroyModel();
            }
        }
        Play(3);
        // About 9 s have gone, and the wait of 12 s that began at about 4 s has some 7 s left. If
        // the lorry has moved, the end of the fight released it.
        EXPECT_EQ(Near(gun->position(), halted, 0.05f), cleared != Cleared::Both);
        Play(8);  // The wait is over in any case.
        EXPECT_GT(gun->position().z, halted.z + 5);
    }
}

}  // namespace
}  // namespace bw
