/*
 * A shot at a distant soldier marked for the slow bullet starts a filmed sequence, and these tests
 * follow it from trigger to finish. The fixture posts and pins the victim, and Shoot() fires and
 * checks that the director is running. The tests then watch the clock scale, the camera and the
 * victim, or disturb the sequence and check that the player gets control back.
 */
#include "content/level/practice_yard.h"
#include "engine/addons/camera_rig/viewpoint.h"
#include "engine/animation/animation_controller.h"
#include "engine/physics/shapes.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/player/bullet_time/bullet_slow_moo.h"
#include "game/player/bullet_time/bullet_time_controller.h"
#include "game/player/bullet_time/lensway_path_controller.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/player/weapons/handle_shooting.h"
#include "support/kill_test.h"

namespace bw {
namespace {

BulletTimeController& Director() {
    return *BulletTimeController::Instance;
}

class BulletTimeTest : public KillTest {
protected:
    BulletTimeTest() : victim(Post({.position = kFarOff, .yaw = 180, .slowBullet = true})) { Pin(*victim); }

    void Shoot() {
        PullTrigger(kFarOff + kUp * 0.8f);
        ASSERT_TRUE(Director().running());
    }
    // A victim who has been destroyed reads as not dead, because the Ref is tested first. The
    // VictimVanishes course relies on this.
    bool victimIsDead() const { return victim && EnemyKillBookkeeping::IsCorpse(*victim->charStats); }

    Ref<EnemyAI> victim;
};

TEST_F(BulletTimeTest, TheCameraRidesWithTheBulletAndThenWatchesItsVictimFallSlowly) {
    const EnemyAI& bystander = Post({.position = {-20, 0, -30}});
    Shoot();
    const Object& bullet = FindFirst<BulletSlowMoo>()->object();
    const Camera& camera = *Director().cameraBrain->Get<Camera>();
    const auto expectFilmed = [&](Vec3 point, float within) {
        // The viewport's centre is (0.5, 0.5), and z is the depth in front of the camera. Depth is
        // checked apart from the screen position, so z is zeroed in the comparison.
        const Vec3 seen = camera.ToViewport(point);
        EXPECT_TRUE(camera.live() && !Camera::Main());
        EXPECT_TRUE(Near({seen.x, seen.y, 0}, {0.5f, 0.5f, 0}, 0.35f));
        EXPECT_TRUE(seen.z > 0 && seen.z < within) << seen.z;
    };
    // The flight lasts while time runs at full speed. The change of clock scale marks the switch
    // to watching the victim, so the bullet is not read after this loop.
    while (Clock::Scale() == 1 && Director().running()) {
        expectFilmed(bullet.position(), 1);
        EXPECT_EQ(bystander.Get<AnimationController>()->speed, 0);
        Step();
    }
    EXPECT_FALSE(victimIsDead());
    EXPECT_FALSE(hands.Find("Fire") || EnemiesManager::EnemyCanShoot);
    Play(2.8f);
    EXPECT_TRUE(victimIsDead());
    expectFilmed(victim->Head->position(), 5);
}

TEST_F(BulletTimeTest, APauseHoldsTheSequenceAndLeavingTheLevelEndsItsSlowMotion) {
    Shoot();
    ASSERT_TRUE(PlayUntil([] { return Clock::Scale() != 1; }, 3));
    // The slow scale is kept so that it can be put back after the pause. The level is then left in
    // slow motion, and the final check shows that loading a scene restores 1.
    const float slow = Clock::Scale();
    Clock::SetScale(0);
    Play(6);
    EXPECT_EQ(Clock::Scale(), 0);

    Clock::SetScale(slow);
    Scenes::Load(kYardScene);
    Step(2);
    EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(BulletTimeTest, AVictimTrackIsBlockedByLayerNumberWithinItsTurnedBox) {
    auto& track = Object::Make("Track").Add<LenswayEnemyPathController>();
    track.boxCollider = track.object().Add<BoxShape>(Vec3{6, 1, 1}, kUp * 20.0f);
    track.boxCollider->SetEnabled(false);
    track.excludedMasks = {8};
    Object& obstacle = Object::Make("Obstacle");
    obstacle.Add<SphereShape>(0.3f, Vec3{2.5f, 20, 0});
    // The 6 wide box reaches x = 3, and the sphere spans 2.2 to 2.8, so layer 8 blocks it. Turned
    // by 90 degrees the box reaches only x = 0.5 and is clear. Layer 3 is the telling case: read
    // as a bit mask, 8 would mean layer 3 and block it.
    for (const auto& [layer, yaw, clear] : {std::tuple{8, 0.0f, false}, {3, 0.0f, true}, {8, 90.0f, true}}) {
        obstacle.SetLayer(layer);
        EXPECT_EQ(track.CheckIfPathISClear(track.object(), 0, FromEuler(0, yaw, 0)), clear)
            << layer << ' ' << yaw;
    }
}

// One way for the sequence to run: before() alters the setup ahead of the shot, and inFlight()
// interferes straight after it. Both do nothing by default, and a null pressedBefore means that no
// button is tapped.
struct Course {
    const char* name;
    bool kills;
    std::function<void()> before = [] {};
    std::function<void(EnemyAI& victim)> inFlight = [](EnemyAI&) {};
    const char* pressedBefore = nullptr;
};

// GoogleTest finds this by argument lookup and prints the name of a failing course instead of its
// raw bytes.
void PrintTo(const Course& course, std::ostream* out) {
    *out << course.name;
}

const Course kCourses[] = {
    {"Usual", true},
    {"BulletPassesThePoint", true, [] { HandleShooting::Instance->shootingForce = 170; }},
    {"NoTrackInRange", true, [] { Director().bulletTackingSetup.clear(); }},
    {"NoTrackRoundTheVictim", true, [] { Director().enemyTrackingSetup.clear(); }},
    {"EndsBeforeTheBulletArrives", false, [] { Director().finishingCameraDuration = 0.05f; }},
    {.name = "InSlowMotion", .kills = true, .pressedBefore = "SlowMotion"},
    {.name = "VictimVanishes", .kills = false, .inFlight = [](EnemyAI& victim) { Destroy(victim.object()); }},
    {.name = "DogHasTheVictim",
     .kills = false,
     .inFlight = [](EnemyAI& victim) { victim.charStats->DogAttacking = true; }},
    {.name = "BulletVanishes",
     .kills = false,
     .inFlight = [](EnemyAI&) { Destroy(FindFirst<BulletSlowMoo>()->object()); }},
};

class BulletTimeEndingsTest : public BulletTimeTest, public testing::WithParamInterface<Course> {};

TEST_P(BulletTimeEndingsTest, ThePlayerIsInControlAfterwards) {
    const Course& course = GetParam();
    course.before();
    if (course.pressedBefore) Tap(course.pressedBefore);
    Shoot();
    course.inFlight(*victim);
    ASSERT_TRUE(PlayUntil([] { return !Director().running(); }, 12));
    Step();
    EXPECT_EQ(victimIsDead(), course.kills);
    EXPECT_FALSE(FindFirst<BulletSlowMoo>() || FindNamed("Dolly"));
    ExpectPlayerInControl();
}

INSTANTIATE_TEST_SUITE_P(, BulletTimeEndingsTest, testing::ValuesIn(kCourses));

}  // namespace
}  // namespace bw
