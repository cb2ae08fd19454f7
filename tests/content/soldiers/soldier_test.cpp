/*
 * Shoots at soldiers, kills them and walks them about to check their hit zones, deaths, health,
 * footing and the camera's way round an ally. Soldiers are posted into a running world and mostly
 * pinned, then given some time to take up their pose before anything is measured. Shots go through
 * the player's own aim, while plain ray casts ask which collider lies on a line. Kill counter,
 * points and the turn of the death animations are shared state, so the tests compare them before
 * and after.
 */
#include "support/soldier_test.h"

#include "content/hud/objective_panel.h"
#include "engine/animation/animation_controller.h"
#include "engine/physics/physics.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "game/common/preference_keys.h"
#include "game/level/objectives/objective_counters.h"

namespace bw {
namespace {

// Adds a row of counted targets, and a way to fire at one until he dies, to the common soldier
// fixture.
class SoldierBody : public SoldierTest {
protected:
    /// Counted targets in a row ten metres ahead, with the given yaws.
    std::vector<EnemyAI*> LineUp(const std::vector<float>& yaws) {
        std::vector<EnemyAI*> row;
        Assemble([&] {
            Object& squad = Object::Make("Squad");
            for (const float yaw : yaws) {
                // The place follows from how many are already in the row: x is -2, 0 and 2 for
                // three soldiers.
                const Vec3 place{static_cast<float>(row.size()) * 2 - 2, 0, 10};
                row.push_back(AddCountedSoldier(squad, {.position = place, .yaw = yaw}).Get<EnemyAI>().get());
            }
            line = ObjectivePanel().Track(squad.Add<EnemyCount>(), "Kill");
        });
        Step();
        for (EnemyAI* soldier : row) Pin(*soldier);
        Play(0.5f);
        return row;
    }
    /// Returns the number of shots it took.
    int ShootDead(const EnemyAI& soldier, const std::function<Vec3()>& mark) {
        // Gives up after 12 shots, so a result of 12 may mean that he still lives. The mark is
        // asked for anew before each shot because a wounded man moves, and a second passes between
        // shots.
        int shots = 0;
        for (; shots < 12 && soldier.charStats->health > 0; ++shots) {
            ShootAt(mark());
            Play(1);
        }
        return shots;
    }

    ObjectivePanel::Line line;
};

TEST_F(SoldierBody, BodyHeadAndBackKillsEachCountOnceAndACorpseOnlyBleeds) {
    // The first two face the player and the third turns his back to him.
    const auto row = LineUp({180, 180, 0});
    // A reference to the counter itself, so each check below reads the current number.
    const int& left = EnemyCount::Instance->Counter;
    EXPECT_EQ(left, 3);
    EXPECT_GT(ShootDead(*row[0], [&] { return row[0]->object().position() + kUp; }), 2);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(ShootDead(*row[1], [&] { return row[1]->Head->position(); }), 1);
    EXPECT_EQ(left, 1);
    // Both kills so far make 25. The same sum is expected after the third, so the kill through the
    // back adds nothing.
    EXPECT_EQ(Preferences::ReadFloat(Pref::Points), 25);
    EXPECT_FALSE(line.tick->active());
    EXPECT_EQ(ShootDead(*row[2], [&] { return row[2]->object().position() + kUp * 1.2f; }), 2);
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(line.tick->activeInScene());

    Play(3);
    // The shared turn of the death animations. If a shot at a corpse set off another death, it
    // would move on.
    const int deaths = CharacterStats::randomAnim;
    for (const EnemyAI* corpse : row) {
        const Vec3 wound = corpse->AfterDeadCollider.front()->position();
        AimAt(wound);
        // Starts 4 m along the line of fire, so that nothing close to the player is taken for the
        // corpse.
        const auto hit = Physics::CastRay({OnFoot::LineOfFire().At(4), OnFoot::LineOfFire().direction});
        EXPECT_TRUE(hit && hit->object->IsWithin(corpse->object()) && hit->object->tag() == "Flesh");
        ShootAt(wound);
        ShootAt(corpse->Head->position());
        // A line at chest height from 1 m behind to 1 m before the place where he stood. Were his
        // standing collider still there, the dead man would go on stopping shots.
        EXPECT_FALSE(Physics::CastLine(corpse->object().PointToWorld({0, 1.2f, -1}),
                                       corpse->object().PointToWorld({0, 1.2f, 1})));
    }
    EXPECT_EQ(left, 0);
    EXPECT_EQ(Preferences::ReadFloat(Pref::Points), 25);
    EXPECT_EQ(CharacterStats::randomAnim, deaths);
}

TEST_F(SoldierBody, HeadTrunkAndBackCanBeHitInEveryStance) {
    for (const SoldierKind kind : {SoldierKind::Rifleman, SoldierKind::Officer}) {
        for (const bool crouched : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << static_cast<int>(kind) << (crouched ? " crouched" : " standing"));
            EnemyAI& soldier = Post({.kind = kind, .position = {0, 0, 12}});
            Pin(soldier);
            soldier.charStats->crouch = soldier.charStats->alert = crouched;
            Play(2);
            const Object& root = soldier.object();
            // Casts from 8 m before him (side 1) or behind him (side -1), at a height of 1.7 m,
            // toward the mark, and names the first object met. A miss gives an empty name.
            const auto struck = [&](float side, Vec3 mark) {
                const auto hit = Physics::CastRay(
                    {root.PointToWorld({0, 1.7f, 8 * side}), mark - root.PointToWorld({0, 1.7f, 8 * side})});
                return hit ? hit->object->name() : "";
            };
            for (const float side : {1.0f, -1.0f})
                EXPECT_EQ(struck(side, soldier.Head->position() + kUp * 0.03f), "Head");
            EXPECT_EQ(struck(1, root.position() + kUp), root.name());  // Where automatic aiming looks.
            // His first child is the back's own collider, which must be met from behind before the
            // trunk is.
            EXPECT_EQ(struck(-1, root.child(0).position()), "EnemyBack");
            // The next soldier is posted on the same spot.
            Destroy(soldier.object());
        }
    }
}

// An ally follows only from five metres off, so he may stand where the camera rests behind the player.
TEST_F(SoldierBody, ThePlayersCameraStaysInFrontOfAnAllyOnItsSpot) {
    const Object& camera = Camera::Main()->object();
    Play(1);
    const Vec3 spot = camera.position();
    // Off the line of sight by less than his girth, so that it passes beside his neck.
    const Vec3 place = Flat(spot) + camera.right() * 0.24f;
    EnemyAI& ally = Post({.kind = SoldierKind::Ally, .position = place, .follows = player()});
    Play(1);
    // The rest proves nothing unless he really stayed on the camera's spot, so the test stops here
    // if he walked off.
    ASSERT_LT(Distance(Flat(ally.object().position()), place), 0.05f);
    // Measured on the flat from the player to the ally, less 0.28 m for his body: the camera has
    // to be nearer to the player than that.
    const float between = Length(Flat(ally.object().position() - player().position())) - 0.28f;
    EXPECT_LT(Length(Flat(camera.position() - player().position())), between);
    Destroy(ally.object());
    Play(1);
    EXPECT_LT(Distance(camera.position(), spot), 0.05f);
}

TEST_F(SoldierBody, DeathsTakeTurnsEndOnTheGroundAndAreClearedAway) {
    // The crouched death uses up a turn as well. Counting from 0, it is number 3, so the fifth
    // death is number 4 and shows the second standing state; had crouching not counted, the first
    // would come round again.
    const std::pair<bool, const char*> deaths[] = {{false, "death_from_back_headshot"},
                                                   {false, "death_from_front_headshot"},
                                                   {false, "death_from_the_back"},
                                                   {true, "CrouchDeath"},
                                                   {false, "death_from_front_headshot"}};
    // Taken before any soldier is posted, so that leftovers of the five bodies show up at the end.
    const size_t objects = RootObjects().size();
    for (const auto& [crouched, state] : deaths) {
        EnemyAI& soldier = Post({.position = {0, 0, 30}});
        Pin(soldier);
        soldier.charStats->crouch = crouched;
        soldier.charStats->KillCharacter();
        Play(3);
        EXPECT_EQ(soldier.Get<AnimationController>()->StateName(), state);
        // His head ends between 0.05 and 0.35 m above the ground, neither left in the air nor
        // sunk.
        EXPECT_NEAR(soldier.Head->position().y, 0.2f, 0.15f) << state;
    }
    Play(40);
    EXPECT_EQ(RootObjects().size(), objects);
}

TEST_F(SoldierBody, OnlyTheBossHasABossesHealth) {
    EXPECT_EQ(Post({.kind = SoldierKind::Boss, .position = {0, 0, 30}}).charStats->health, 300);
    // Named like a boss but of the default kind: the kind decides the health, not the name.
    EXPECT_EQ(Post({.name = "Boss 2", .position = {2, 0, 30}}).charStats->health, 100);
}

TEST_F(SoldierBody, APlantedFootDoesNotSlideEvenInACrowd) {
    // The crowd stands far from the walker, in a row from x = -15 to 14, and is there to load the
    // animation.
    for (int i = 0; i < 30; ++i) Post({.position = {static_cast<float>(i) - 15, 0, -30}, .yaw = 180});
    for (const bool running : {false, true}) {
        const EnemyAI& soldier = Post({.position = {0, 0, 5}, .route = {{{0, 0, 38}}}});
        soldier.charStats->run = running;
        Play(1.5f);
        const Object& foot = *soldier.object().FindDescendant("RightToes");
        const float from = soldier.object().position().z;
        int planted = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const Vec3 before = foot.position();
            Step();
            // A foot slower than 0.25 m a second counts as planted for that frame. One that slid
            // along with the body would move at a metre a second or more and never count.
            planted += Length(Flat(foot.position() - before)) / frameTime < 0.25f;
        }
        // Sixty frames are two seconds, so he walks at about 1 m a second and runs at about 3.
        EXPECT_NEAR(soldier.object().position().z - from, running ? 6 : 2, 0.2f);
        EXPECT_GT(planted, running ? 8 : 22);
        Destroy(soldier.object());
    }
}

}  // namespace
}  // namespace bw
