/*
 * Plays out patrol routes, sight, hearing and alarms with soldiers posted around the player, and
 * reads the result from their state, target and alert level. Patrol and Senses are two names for
 * the same fixture, so they differ in reports and not in set-up. Loops that post a soldier for
 * each case destroy him at the end, or he would still be about in the next one. Where a PlayUntil
 * is expected to be false, the whole time must pass without the event.
 */
#include "content/level/practice_yard.h"
#include "content/soldiers/waypoint.h"
#include "engine/animation/animation_controller.h"
#include "engine/physics/shapes.h"
#include "game/player/state_manager.h"
#include "game/soldiers/behaviours/common_behavior.h"
#include "game/soldiers/senses/allies_behavior.h"
#include "game/soldiers/senses/point_of_interest.h"
#include "game/soldiers/sentries/turret.h"
#include "support/soldier_test.h"

namespace bw {
namespace {

using Patrol = SoldierTest;
using Senses = SoldierTest;

TEST_F(Patrol, GoesRoundOrBackAndForth) {
    for (const bool loops : {true, false}) {
        const EnemyAI& soldier = Post({.position = {-4, 0, 30},
                                       .route = {{{-4, 0, 30}, 0.2f}, {{0, 0, 30}, 0.2f}, {{0, 0, 34}, 0.2f}},
                                       .routeLoops = loops});
        const CommonBehavior& patrol = *soldier.commonBehaviors;
        std::vector<int> visited{0};
        PlayUntil(
            [&] {
                // Polled as time passes, this notes the index just when it changes. The list
                // starts with 0 because the soldier is posted on his first waypoint.
                if (patrol.indexWaypoint != visited.back()) {
                    // At the moment of the change he must still be within 1 of the waypoint he is
                    // leaving, so an index that moves on before he arrives fails here.
                    const Vec3 left = patrol.waypoints[visited.back()].targetDestination->position();
                    EXPECT_LT(Distance(soldier.object().position(), left), 1);
                    visited.push_back(patrol.indexWaypoint);
                }
                return visited.size() == 6;
            },
            60);
        // Six entries are enough to show both turning points: a loop goes from 2 straight to 0,
        // while back and forth goes from 2 to 1 and later from 0 to 1, without repeating an end.
        EXPECT_EQ(visited, (loops ? std::vector{0, 1, 2, 0, 1, 2} : std::vector{0, 1, 2, 1, 0, 1}));
        Destroy(soldier.object());
    }
}

TEST_F(Patrol, EveryGestureEndsAndGivesTheArmsBack) {
    for (const Gesture gesture :
         {Gesture::Search, Gesture::Signal, Gesture::Talk, Gesture::WipeBrow, Gesture::Stretch}) {
        // The post looks along +x, which is the kRight checked below. As stays is set, he must
        // still be here at the end although the route has a second stop at {0, 0, 36}.
        const PatrolStop post{
            .position = {0, 0, 30}, .looksAt = Vec3{9, 0, 30}, .gesture = gesture, .stays = true};
        const EnemyAI& soldier = Post({.position = post.position, .route = {post, {{0, 0, 36}}}});
        AnimationController& anim = *soldier.Get<AnimationController>();
        // This has to be an ASSERT: had the gesture not begun, the later check that the flag is
        // down would prove nothing.
        ASSERT_TRUE(PlayUntil([&] { return anim.StateName(1) == StateOf(gesture); }, 2));
        EXPECT_TRUE(anim.Flag("DisableIK"));
        // Eight seconds have to outlast each of the five gestures.
        Play(8);
        EXPECT_FALSE(anim.Flag("DisableIK")) << StateOf(gesture);
        EXPECT_TRUE(Near(soldier.object().forward(), kRight, 0.02f));
        EXPECT_TRUE(Near(soldier.object().position(), post.position, 0.3f));
        Destroy(soldier.object());
    }
}

TEST_F(Senses, SeesOnlyAheadNearAndUnobstructed) {
    // The player is at the origin, so yaw 180 faces him from {0, 0, 12}. Yaw 135 is 45 degrees off
    // and still sees him, 125 is 55 degrees off and does not, so the edge of the view lies between
    // the two. The soldier at 28 faces him squarely and fails on distance alone. The last stands
    // beyond the cover, at one and a half times its distance from the origin.
    const struct {
        const char* what;
        Vec3 position;
        float yaw;
        bool sees;
    } cases[] = {
        {"facing him", {0, 0, 12}, 180, true},
        {"at the edge of his view", {0, 0, 12}, 135, true},
        {"just outside it", {0, 0, 12}, 125, false},
        {"too far", {0, 0, 28}, 180, false},
        {"behind a wall", Yard::kFullCover * 1.5f, 220, false},
    };
    for (const auto& [what, position, yaw, sees] : cases) {
        const EnemyAI& soldier = Post({.position = position, .yaw = yaw});
        Play(0.5f);
        EXPECT_EQ(soldier.charStats->alert, sees) << what;
        Destroy(soldier.object());
    }
}

TEST_F(Senses, SeesThePlayerWhoWalksUpToHimAmongHisComrades) {
    const EnemyAI& soldier = Post({.position = {0, 0, 36}, .yaw = 180});
    Post({.position = {3, 0, 38}, .yaw = 180});
    Play(1);
    // Nobody has noticed the player from 36 units away, so the sighting below must come from his
    // walk, which brings him to about 20.
    ASSERT_FALSE(soldier.target);
    WalkTo({0, 0, 16});
    EXPECT_TRUE(PlayUntil([&] { return static_cast<bool>(soldier.target); }, 2));
}

TEST_F(Senses, OverlooksAPlayerInCoverUnlessBehindHim) {
    // He comes to the cover from 4 units behind it, so that the last stretch runs forward into it.
    // The ASSERT then stops the test if that did not put him in cover.
    WalkTo(Yard::kHalfCover - kForward * 4.0f);
    WalkTo(Yard::kHalfCover);
    ASSERT_TRUE(StateManager::Instance->inCover);
    const EnemyAI& ahead = Post({.position = Yard::kHalfCover + kForward * 6.0f, .yaw = 180});
    Play(1);
    EXPECT_FALSE(ahead.target);
    // This soldier is farther off than the one ahead, 8 units against 6, so it is the side he
    // stands on and not the distance that makes the difference.
    const EnemyAI& behind = Post({.position = Yard::kHalfCover - kForward * 8.0f});
    Play(0.3f);
    EXPECT_TRUE(behind.target);
}

TEST_F(Senses, HearsAShotAndComesRoundTheWall) {
    const EnemyAI& near = Post({.position = Yard::kFullCover * 1.5f});
    const EnemyAI& far = Post({.position = {-5, 0, 36}});
    // The shot goes off sideways along -x, away from both soldiers, so it is the noise that rouses
    // the near one.
    ShootAt({-30, 3, 0});
    EXPECT_EQ(near.charStats->alertLevel, CharacterStats::kFullAlert);
    AwaitState(near, State::attack, 20);
    EXPECT_EQ(far.aiStates, State::patrol);
}

TEST_F(Senses, ACalmSoldierGivesUpAndAnAlarmedOneHuntsOn) {
    // The two levels lie on either side of the limit: after 2 seconds 5 has not led to a hunt,
    // while 6 has him alert and already out of the hastarget state.
    for (const int level : {5, 6}) {
        EnemyAI& soldier = Post({.position = Yard::kFullCover * 1.5f});
        soldier.target = player().Get<CharacterStats>();
        soldier.charStats->alertLevel = level;
        soldier.AI_State_HasTarget();
        Play(2);
        EXPECT_EQ(soldier.charStats->alert && soldier.aiStates != State::hastarget, level == 6);
        if (level == 5) {
            AwaitState(soldier, State::patrol, 6);
            EXPECT_FALSE(soldier.target);
        }
        Destroy(soldier.object());
    }
}

TEST_F(Senses, AnAlarmReachesThoseOnPatrolAndTurretsInRange) {
    EnemyAI& caller = Post({.position = {0, 0, 30}});
    const EnemyAI& near = Post({.position = {6, 0, 30}});
    const EnemyAI& far = Post({.position = {-11, 0, 36}});
    // Distances from the caller decide who hears: near is 6 away, busy and the gun 3, and far
    // about 12.5, which is outside the range of 10 used below.
    EnemyAI& busy = Post({.position = {-3, 0, 30}});
    Object& gun = caller.object().AddChild("Gun", kRight * 3.0f);
    gun.Add<SphereShape>();
    const Turret& turret = gun.Add<Turret>();
    // Takes him off patrol beforehand. The first alarm must then leave him in the alert state, and
    // the second, towards the player, must set him chasing.
    busy.GoOnAlert({});

    // The target is set before the alarm because those who hear it take over the caller's target.
    caller.target = player().Get<CharacterStats>();
    caller.alliesBehavior->AlertEveryoneInsideRange(10);
    EXPECT_EQ(near.aiStates, State::hastarget);
    EXPECT_EQ(near.target, caller.target);
    EXPECT_EQ(near.charStats->alertLevel, CharacterStats::kComradeAlert);
    EXPECT_EQ(turret.target.get(), &player());
    EXPECT_EQ(far.aiStates, State::patrol);
    EXPECT_EQ(busy.aiStates, State::alert);

    caller.alliesBehavior->AlertEveryoneInsideRangeTowardsPlayer(10, caller.target);
    EXPECT_EQ(busy.aiStates, State::chase);
    EXPECT_EQ(far.aiStates, State::patrol);
}

TEST_F(Senses, APointOfInterestAlertsTheSoldiersInsideIt) {
    const EnemyAI& inside = Post({.position = {0, 0, 5}});
    const EnemyAI& outside = Post({.position = {0, 0, 15}});
    Object& zone = Spawn([]() -> Object& { return BuildPointOfInterest({0, 0, 2}, 6); });
    Step(2);
    // Raised after two quiet frames, the flag has one frame to take effect. The soldiers stand 3
    // and 13 units from the centre of the zone.
    zone.Get<PointOfInterest>()->createPointOfInterest = true;
    Step();
    EXPECT_EQ(inside.aiStates, State::alert);
    EXPECT_TRUE(Near(inside.pointOfInterest, zone.position()));
    EXPECT_EQ(outside.aiStates, State::patrol);
}

TEST_F(Senses, AnAllyFollowsAndNeverFires) {
    const EnemyAI& ally = Post({.kind = SoldierKind::Ally, .position = {-2, 0, -2}, .follows = player()});
    WalkTo({0, 0, 16});
    Play(4);
    EXPECT_LT(Distance(ally.object().position(), player().position()), 8);

    // The enemy is placed about 7 units from wherever the ally has ended up, facing back down z.
    EnemyAI& enemy = Post({.position = ally.object().position() + Vec3{-1, 0, -7}, .yaw = 180});
    Pin(enemy);
    AwaitState(ally, State::attack, 15);
    EXPECT_EQ(ally.target, enemy.charStats);
    // Reaching the attack state is not enough to make him raise his weapon or shoot, even with 5
    // seconds to do it in.
    EXPECT_FALSE(PlayUntil([&] { return ally.charStats->aim || ally.charStats->shooting; }, 5));
    // Pin has taken the enemy off this list, so finding it empty means that the ally is not on it
    // either.
    EXPECT_TRUE(registry().AllEnemies.empty());
}

}  // namespace
}  // namespace bw
