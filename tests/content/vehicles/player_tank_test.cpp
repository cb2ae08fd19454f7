/*
 * Plays whole levels with the player in a tank and checks driving, ramming, aiming, firing,
 * winning and losing. Each test calls Begin first, which enters the level and fetches the tank;
 * the singletons of the cannon, the gauge and the camera are read after that. Hold drives by key
 * events or by the touch stick and returns measurements of the run. The parameterised suite
 * repeats its tests for four models, chosen through the manager once the level has begun.
 */
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/common/layers.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/level/objectives/objective_counters.h"
#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"
#include "game/vehicles/pellam_camera.h"
#include "game/vehicles/tanks/cannon.h"
#include "game/vehicles/tanks/tank_hud.h"
#include "game/vehicles/tanks/tanks_manager.h"
#include "support/level_test.h"

namespace bw {
namespace {

/// The tank faces north with a kerb 0.3 m high across its way, 14 m ahead.
class PlayerTank : public LevelTest {
protected:
    // The extra text follows the scenery entry, so it has to be whole entries of the level format.
    // The platform is 60 m deep around z = 14, so its near edge lies at 14 - 30 = -16, which is 14
    // m from the start at -30.
    void Begin(const std::string& more = "") {
        Enter(20,
              "area = [[-40, -40], [40, 40]]\nplayer = { kind = 'tank', at = [0, -30] }\ntime_limit = 3599\n"
              "scenery = [{ kind = 'platform', at = [0, 14], size = [60, 0.3, 60] }]\n" +
                  more);
        tank = TanksManager::Instance->PlayerTank;
    }

    struct Drive {
        float travelled = 0;
        float turned = 0;       ///< Degrees of heading, to the right.
        float worstTilt = 0;    ///< Degrees from upright.
        float worstWobble = 0;  ///< The fastest it rocked about a level axis, in degrees a second.
    };

    /// Plays with the stick held by keys or a thumb, and measures the drive.
    Drive Hold(Vec2 stick, float seconds, bool keys) {
        const Vec3 start = tank->position();
        const float heading = tank->euler().y;
        Drive drive;
        const auto press = [](Key key, bool down) { Input::Post(KeyEvent{key, down}); };
        // Keys know only on and off, so the sign of the stick counts here and its size is lost. A
        // stick to the left or backward would press nothing.
        if (keys) {
            if (stick.y > 0) press(Key::W, true);
            if (stick.x > 0) press(Key::D, true);
        } else {
            hands.Steer(stick);
        }
        // Thirty steps make a second, so a hold of 9 seconds plays 270 frames.
        for (int frame = 0; frame < Round(seconds * 30); ++frame) {
            Step();
            drive.worstTilt = std::max(drive.worstTilt, Angle(tank->up(), kUp));
            const Vec3 spin = tank->Get<RigidBody>()->angularVelocity();
            // Turning about the vertical is part of steering, so the y part of the spin is left
            // out and only pitching and rolling count.
            drive.worstWobble = std::max(drive.worstWobble, Degrees(Length(Vec3{spin.x, 0, spin.z})));
        }
        // Both keys are let go whichever was pressed, since a key left down would drive on into
        // the next measurement.
        if (keys) {
            press(Key::W, false);
            press(Key::D, false);
        } else {
            hands.Steer({});
        }
        // The straight line between the two ends, not the length of the path, so a curved drive
        // gives less than the tank really covered.
        drive.travelled = Distance(Flat(tank->position()), Flat(start));
        // Wrapped so that crossing north does not read as nearly a full circle: from 350 to 10
        // degrees is a turn of 20, not of -340. Only the ends are compared, so a turn of more than
        // half a circle would read as the shorter way round.
        drive.turned = WrapAngle(tank->euler().y - heading);
        return drive;
    }

    // Tests false once its object is destroyed, which is how the tests ask whether a tank has
    // survived.
    Ref<Object> tank;
};

/// The four models that the manager can choose, each with its own wheels and running gear.
struct Model {
    const char* name;
    void (TanksManager::*choose)();
};

class EveryPlayerTank : public PlayerTank, public testing::WithParamInterface<Model> {
protected:
    void Begin(const std::string& more = "") {
        // The level has to exist before a model can be chosen. The tank is then fetched again, as
        // the reference taken by the base was read before the choice.
        PlayerTank::Begin(more);
        (*TanksManager::Instance.*GetParam().choose)();
        tank = TanksManager::Instance->PlayerTank;
        Play(1);
    }
};

// The name serves twice: as the suffix of the test's name and as the tag that the chosen tank must
// carry.
INSTANTIATE_TEST_SUITE_P(Models, EveryPlayerTank,
                         testing::Values(Model{"RussianTank", &TanksManager::RussianTank_Active},
                                         Model{"RussianTank2", &TanksManager::RussianTank2_Active},
                                         Model{"AmericanTank", &TanksManager::AmericanTank_Active},
                                         Model{"AmericanTank2", &TanksManager::AmericanTank2_Active}),
                         [](const testing::TestParamInfo<Model>& info) { return info.param.name; });

TEST_P(EveryPlayerTank, DrivesOverAKerbTurnsAndBrakesByKeysAndByThumbWithoutTipping) {
    Begin();
    EXPECT_EQ(tank->tag(), GetParam().name);
    EXPECT_TRUE(tank->active());
    EXPECT_EQ(PlayerControl::Instance->object().parent(), tank.get());  // Its own crew rides in it.
    const Vec3 start = tank->position();
    for (const bool keys : {true, false}) {
        SCOPED_TRACE(keys ? "keys" : "thumb");
        tank->Place(start, {});  // Back for the second run.
        Play(1);
        // Taken after a second of settling, so that the climb is measured from the height at which
        // this model rests.
        const float groundHeight = tank->position().y;
        // A thumb pushed exactly straight does not drive the tank, so the thumb's run leans 0.03
        // to the right.
        const Drive ahead = Hold({keys ? 0 : 0.03f, 1}, 9, keys);
        // The kerb's edge is 14 m from the start, so more than 15 m shows that the tank was not
        // stopped by it.
        EXPECT_GT(ahead.travelled, 15);
        EXPECT_NEAR(tank->position().y, groundHeight + 0.3f, 0.08f);  // Up on the kerb.
        EXPECT_LT(ahead.worstTilt, 12);
        EXPECT_LT(ahead.worstWobble, 60);

        const Drive turn = Hold({1, 1}, 3, keys);
        EXPECT_GT(std::abs(turn.turned), 8);
        EXPECT_LT(turn.worstTilt, 12);

        Play(3);
        EXPECT_LT(Length(tank->Get<RigidBody>()->velocity()), 0.3f);
        const Vec3 still = tank->position();
        Play(1);
        EXPECT_LT(Distance(tank->position(), still), 0.05f);  // At rest, and not creeping or shaking.
    }
}

TEST_P(EveryPlayerTank, ItsShellWrecksAnEnemyTankAhead) {
    Begin(
        "objective = [{ kind = 'tanks', text = 'play', tanks = [\n"
        "{ at = [0, 30], face = 'east', halts = true, patrol = [[0, 30], [0, 40]] }, { at = [-30, 30], "
        "patrol = [[-30, 30], [-30, 0]] }] }]");
    PellamCamera::Instance->y = 2;  // Looks level, over the enemy's hull.
    // The cannon is ready only when the gauge is empty. The assertion ends the test here, because
    // a shot tried earlier would prove nothing.
    ASSERT_TRUE(PlayUntil([] { return CooldownImage::Instance->cooldownimage->fill() == 0; }, 5));
    Play(2);  // The turret comes round to the middle of the view.
    FireScript::Instance->Fire = true;
    // Two tanks were placed, so a count of 1 means that one of them was wrecked.
    EXPECT_TRUE(PlayUntil([] { return EnemyTankCount::TankCount == 1; }, 3));
    EXPECT_EQ(&FireScript::Instance->object(), tank.get());
}

TEST_F(PlayerTank, ShellsTheDepotOfTheChainsStepAndSoWinsTheLevel) {
    Begin(
        "objective = [{ kind = 'chain', steps = [{ kind = 'depot', at = [0, 20], face = 'south', text = "
        "'play' }] }]");
    const auto won = [] {
        return GameOverAndCompleteHandler::Instance->ending() == GameOverAndCompleteHandler::Ending::Won;
    };
    PellamCamera::Instance->y = 2;
    ASSERT_TRUE(PlayUntil([] { return CooldownImage::Instance->cooldownimage->fill() == 0; }, 5));
    // The level must stay open for two seconds without a shot, so that the win below can be put
    // down to the shell.
    EXPECT_FALSE(PlayUntil(won, 2));
    FireScript::Instance->Fire = true;
    EXPECT_TRUE(PlayUntil(won, 6));
}

TEST_F(PlayerTank, StopsWhenTheStickIsStraightAndCarriesThePlayersRecord) {
    Begin();
    const Drive straight = Hold({0, 1}, 3, false);
    EXPECT_LT(straight.travelled, 0.5f);
    ASSERT_TRUE(PlayerControl::Instance);
    EXPECT_TRUE(PlayerControl::Instance->Car);
    EXPECT_EQ(PlayerControl::Instance->object().parent(), tank.get());
}

TEST_F(PlayerTank, WrecksAndCountsOnceTheEnemyTankThatItRams) {
    Begin(
        "objective = [{ kind = 'tanks', text = 'play', tanks = [\n"
        "{ at = [0, -21], face = 'east', halts = true, patrol = [[0, -21], [30, -21]] }, { at = [30, 30], "
        "patrol = [[30, 30], [30, 0]] }] }]");
    const Ref<EnemyTankCount> count = EnemyTankCount::Instance;
    // Taken before the ramming, while the first tank is still a child of the counter. It stands at
    // z = -21, 9 m ahead of the player.
    const Ref<Object> rammed = count->object().child(0);
    Hold({0.03f, 1}, 4, false);
    EXPECT_FALSE(rammed);
    // Two less one. If further contacts with the same wreck were counted too, this would fall
    // below 1.
    EXPECT_EQ(EnemyTankCount::TankCount, 1);
    EXPECT_TRUE(tank);
}

TEST_F(PlayerTank, RammingATankPartThatNoLiveTankOwnsLoosensItAndItGoesFiveSecondsLater) {
    Begin();
    const Ref<Object> part = Spawn(
        []() -> Object& {
            // Kinematic, so that it hangs in place until something sets it loose, and a trigger,
            // so that the tank drives into it without being stopped.
            Object& loose = Object::Make("Turret ring");
            loose.SetLayer(Layer::TankPart);
            loose.Add<BoxShape>(Vec3{3, 2, 1}).SetTrigger(true);
            loose.Add<RigidBody>(50).SetKinematic(true);
            return loose;
        },
        tank->position() + tank->forward() * 9.0f + kUp);
    const Ref<RigidBody> body = part->Get<RigidBody>();
    Hold({0.03f, 1}, 4, false);
    ASSERT_TRUE(part);
    EXPECT_FALSE(body->kinematic());
    // Counted from the end of the drive and not from the blow, so 5.1 s is an upper limit for a
    // part that goes five seconds after it was struck.
    EXPECT_TRUE(PlayUntil([&] { return !part; }, 5.1f));
}

TEST_F(PlayerTank, FiresFromTheGunsightWhileAimingAndNotAgainTillTheGaugeEmptiesAfterItsReload) {
    Begin();
    const FireScript& cannon = *FireScript::Instance;
    const Image& gauge = *CooldownImage::Instance->cooldownimage;
    ASSERT_TRUE(PlayUntil([&] { return gauge.fill() == 0 && !cannon.coolingdown; }, 5));
    TankButtonHandler& buttons = *TankButtonHandler::Instance;
    const AimButtonInfo& aim = buttons.aimButtoninfo;
    const Camera& sight = *aim.CameraObj->Get<Camera>();
    // The same button takes the sight and gives it back, so the second press at the end must
    // restore the cursor and the default field of view.
    buttons.AimButton();
    EXPECT_TRUE(aim.Aim && aim.AimImage->active() && !aim.Cursor->active());
    EXPECT_EQ(sight.fieldOfView, aim.AimFOV);

    // Searches the root objects only, so a shell would be missed if it were given a parent.
    const auto shells = [] {
        std::vector<Ref<Object>> found;
        for (Object* root : RootObjects()) {
            if (root->name() == "Shell") found.emplace_back(*root);
        }
        return found;
    };
    buttons.FireButton();
    Step();
    const float fired = Clock::Now();
    ASSERT_EQ(shells().size(), 1u);
    EXPECT_LT(Angle(shells()[0]->forward(), aim.CameraObj->forward()), 0.5f);  // Along the sight's line.
    EXPECT_LT(Distance(shells()[0]->position(), aim.CameraObj->position()), 0.01f);
    EXPECT_TRUE(cannon.coolingdown);

    Step(3);
    // A press during the reload must not be kept, or the cannon would fire by itself once it was
    // ready.
    buttons.FireButton();  // The gauge is filling.
    EXPECT_FALSE(cannon.Fire);
    EXPECT_TRUE(PlayUntil([&] { return !cannon.coolingdown; }, 3));
    EXPECT_NEAR(Clock::Now() - fired, 2.5f, 0.1f);  // The reload.
    Step();
    EXPECT_EQ(gauge.fill(), 0);

    buttons.AimButton();
    EXPECT_TRUE(!aim.Aim && !aim.AimImage->active() && aim.Cursor->active());
    EXPECT_EQ(sight.fieldOfView, aim.DefaultFOV);
}

TEST_F(PlayerTank, TwoEnemyShellsOnItsHullEndTheLevel) {
    Begin(
        "objective = [{ kind = 'tanks', text = 'play', tanks = [\n"
        "{ at = [0, 15], face = 'south', halts = true, patrol = [[0, 15], [0, 35]] }] }]");
    Image& health = *PlayerHealth::Instance->HealthBar;
    ASSERT_TRUE(PlayUntil([&] { return health.fill() < 1; }, 20));
    // Play stops at the first loss of health, so this is the cost of one shell: half the bar. The
    // second shell then ends the level.
    EXPECT_FLOAT_EQ(health.fill(), 0.5f);
    EXPECT_TRUE(PlayUntil(
        [] {
            return GameOverAndCompleteHandler::Instance->ending() == GameOverAndCompleteHandler::Ending::Lost;
        },
        20));
}

}  // namespace
}  // namespace bw
