/*
 * Checks how gun turrets and surveillance cameras notice the player, react to him, lose him and
 * are counted when destroyed. Each test starts a small mission from text, moves the player or the
 * hands, and waits for a change in the components' own state. The camera tests share a helper that
 * brings the player into view and leaves the camera halted on him, so they all start from the
 * moment of the warning.
 */
#include "content/explosives/time_bomb.h"
#include "game/level/objectives/objective_counters.h"
#include "game/player/explosives/bomb.h"
#include "game/player/explosives/ragdoll_enable.h"
#include "game/player/optimize_code.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/sentries/survalance_camera.h"
#include "game/soldiers/sentries/turret.h"
#include "support/mission_test.h"

namespace bw {
namespace {

using Turrets = MissionTest;

TEST_F(Turrets, HoldFireThroughTheBriefingThenWoundAndLeaveNoBloodOnTheScreenWhenSilenced) {
    // Only the first element is spelled out as a pair; it fixes the type to which the braces after
    // it convert.
    for (const auto& [kind, damage] : {std::pair{"nest", 0.03f}, {"tower", 0.03f}, {"heavy", 0.15f}}) {
        SCOPED_TRACE(kind);
        const std::string mission =
            std::string("turrets = [{ at = [3, -35], face = 'south', kind = '") + kind + "' }]";
        // Loaded without Begin, the mission stays in its briefing, where the turret must find no
        // target. Begin then starts the same text for the fight.
        Load(kLevel, FileOf(mission));
        Play(6);
        EXPECT_FALSE(FindFirst<Turret>()->target);

        Begin(mission);
        ASSERT_TRUE(PlayUntil([] { return HealthBar().fill() < 1; }, 40));
        // Exactly one hit may have landed: for the heavy gun the bar must stand at 1 - 0.15 =
        // 0.85. The same value is expected after the gunner's death, so health neither drops
        // further nor recovers.
        EXPECT_NEAR(HealthBar().fill(), 1 - damage, 1e-4f);
        EXPECT_TRUE(PlayerControl::Instance->BloodEffect->active());
        KillGunner(*FindFirst<RagdollEnable>());
        Play(8);
        EXPECT_FALSE(PlayerControl::Instance->BloodEffect->active());
        EXPECT_NEAR(HealthBar().fill(), 1 - damage, 1e-4f);
    }
}

TEST_F(Turrets, OverlookAPlayerBehindThemUntilHeFiresAndDropHimOutOfRange) {
    Begin("turrets = [{ at = [8, -38] }]");
    const Turret& turret = *FindFirst<Turret>();
    Play(3);
    EXPECT_FALSE(turret.target);
    hands.Hold("Fire");
    Play(0.6f);
    hands.Rest();
    EXPECT_TRUE(turret.target);
    // From (8, -38) to (-30, -50) is about 40 m, which is beyond this turret's reach.
    PutPlayer(-30, -50);
    Play(0.6f);
    EXPECT_FALSE(turret.target);
}

TEST_F(Turrets, AHeavyGunThatABombWrecksIsCountedOnce) {
    Begin(
        "turrets = [{ kind = 'heavy', at = [0, 0] }]\nobjective = [{ kind = 'gunners', TEXT }]\n"
        "pickups = [{ kind = 'weapon', gun = 'rocket-launcher', at = [30, -50] }]");
    // The first blast takes the counter from 1 to 0. The second goes off where the gun stood and
    // must leave it at 0, not -1.
    for (int i = 0; i < 2; ++i) {
        Object& bomb = Spawn(BuildBomb, kOrigin + kRight * 3.0f);
        bomb.SetActive(true);
        Step();
        bomb.Get<Bomb>()->BombBlast();
        Step();
        EXPECT_EQ(EnemyCount1::Instance->Counter, 0);
    }
    EXPECT_FALSE(FindFirst<Turret>());
    EXPECT_TRUE(PlayUntil([] { return Outcome() == Ending::Won; }, 3));
}

class Cameras : public MissionTest {
protected:
    // The extra text goes last because in TOML a [[objective]] header claims the keys that follow
    // it. The helper returns void, as ASSERT_TRUE requires, and looks the camera up again on every
    // call, since a new mission has a new one.
    void BeginAndBeSeen(const std::string& more = "") {
        Begin(
            "cameras = [{ at = [0, -20], face = 'south' }]\nspawners = [{ at = [0, 10], count = 1 }, { at = "
            "[0, 30], count = 3 }]\n"
            "squad = [{ soldiers = [{ at = [50, 50] }] }]\n" +
            more);
        camera = FindFirst<SurvalanceCamera>();
        Play(1.5f);  // Until he has broken into a run.
        PutPlayer(0, -29);
        // The camera stops turning once it has caught sight of him.
        ASSERT_TRUE(PlayUntil([&] { return !camera->rotation; }, 2));
    }

    static auto& soldiers() { return EnemiesManager::GetInstance()->AllEnemies; }

    Ref<SurvalanceCamera> camera;
};

TEST_F(Cameras, SweepToBothSidesOfWhereverTheyFace) {
    Begin(
        "cameras = [{ at = [0, 20] }, { at = [10, 20], face = 'east' }, { at = [20, 20], face = 'south' }]");
    std::vector<Bounds> swept(3);
    PlayUntil(
        [&] {
            for (size_t i = 0; i < swept.size(); ++i) {
                // The yaw is stored as a height, so that Bounds keeps its least and greatest
                // value. It is the local yaw, which is why a camera facing east must give the same
                // -47 to 47 as the others.
                swept[i].Add(kUp * WrapAngle(FindAll<SurvalanceCamera>().at(i)->object().localEuler().y));
            }
            return false;
        },
        20);
    for (const Bounds& yaws : swept) {
        EXPECT_NEAR(yaws.min.y, -47, 2);
        EXPECT_NEAR(yaws.max.y, 47, 2);
    }
}

TEST_F(Cameras, RaiseTheAlarmAfterTheWarningAndSweepAgainOnceHeHasLeft) {
    BeginAndBeSeen();
    EXPECT_FALSE(camera->RedLight->active());
    ASSERT_TRUE(PlayUntil([&] { return camera->RedLight->active(); }, 5));
    EXPECT_TRUE(camera->AlarmSound->playing());
    EXPECT_TRUE(soldiers().at(0)->target);

    PutPlayer(-50, -50);
    Play(5);
    // One soldier from the squad and one from the nearer spawner. The farther spawner would add
    // three more.
    EXPECT_EQ(soldiers().size(), 2U) << "only the nearer spawner is armed";
    EXPECT_FALSE(camera->rotation);
    Play(3);
    EXPECT_TRUE(camera->rotation && camera->GreenLight->active() && !camera->AlarmSound->playing());
}

TEST_F(Cameras, RaiseNoAlarmIfHeLeavesDuringTheWarning) {
    BeginAndBeSeen();
    PutPlayer(-50, -50);
    // Waits longer than the 5 within which the alarm must come when he stays, so a late alarm
    // would be caught.
    EXPECT_FALSE(PlayUntil([&] { return camera->RedLight->active(); }, 6));
    EXPECT_FALSE(soldiers().at(0)->target);
}

TEST_F(Cameras, FallSilentWhenHackedAndCountOnceWhenShot) {
    BeginAndBeSeen("objective = [{ kind = 'cameras', TEXT }]");
    camera->DestroyModel();
    // The second call must not count the same camera again.
    camera->DestroyModel();
    EXPECT_EQ(CameraCount::Instance->Counter, 0);

    BeginAndBeSeen(
        "[[objective]]\nkind = 'chain'\n"
        "steps = [{ kind = 'hack', at = [0, -33], cameras_off = true }, { kind = 'reach', at = [0, 0], TEXT "
        "}]");
    PutPlayer(0, -32);
    ASSERT_TRUE(PlayUntil([&] { return camera->AlarmSound->playing(); }, 4.5f));
    ASSERT_TRUE(PlayUntil([&] { return !camera->AlarmSound->playing(); }, 5));
    Play(1);
    EXPECT_FALSE(camera->enabled() || camera->RedLight->activeInScene());
}

TEST_F(Cameras, AndTurretsDoWithoutAPlayerOnFoot) {
    BeginAndBeSeen("turrets = [{ at = [8, -20], face = 'south' }]");
    const Turret& turret = *FindFirst<Turret>();
    // With Instance null, the turret and the camera find no player through it. The reference kept
    // here is the way to his health bar at the end.
    const Ref<PlayerControl> player = std::exchange(PlayerControl::Instance, nullptr);
    player->object().Get<OptimizeCode>()->SetEnabled(false);
    EXPECT_TRUE(PlayUntil([&] { return camera->RedLight->active() && turret.startShooting; }, 10));
    Play(10);
    EXPECT_EQ(player->Get<PlayerHealth>()->HealthBar->fill(), 1);
}

}  // namespace
}  // namespace bw
