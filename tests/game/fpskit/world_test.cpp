/*
 * Plays the kit's test range through simulated controls, then reads the game's own state to see
 * what came of it. Aim and WalkTo work as feedback loops: every frame they measure the camera's
 * angles or the player's position and set the pads from the error that remains. Cases therefore
 * wait for a result within a time limit instead of replaying fixed input. Walks and aims stand in
 * ASSERT_TRUE because the steps after them need him in that spot, facing that way. Many cases end
 * by taking the recorded errors and expecting none.
 */
#include "content/rig/range_world.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/atmosphere.h"
#include "engine/render/skinned_model.h"
#include "game/common/tags.h"
#include "game/fpskit/world/carriers.h"
#include "game/fpskit/world/climbing.h"
#include "game/fpskit/world/move_player_and_camera.h"
#include "game/fpskit/world/player_character.h"
#include "game/fpskit/world/props.h"
#include "game/fpskit/world/water_zone.h"
#include "game/player/effects/weapon_effects.h"
#include "rig_test.h"

namespace bw {
namespace {

/// The range's places to climb, swim and ride, played through the controls.
class KitWorldTest : public RigTest {
protected:
    // Heading in degrees about the vertical: 0 looks along +z, 90 along +x, so a look of (1, 0, 0)
    // gives atan2(1, 0) = 90.
    static float yaw() {
        const Vec3 look = camera().object().forward();
        return Degrees(std::atan2(look.x, look.z));
    }
    // Positive means looking down: a forward y of -0.5 gives 30. The clamp keeps asin from
    // returning NaN when rounding leaves y slightly beyond 1.
    static float pitch() { return -Degrees(std::asin(Clamp(camera().object().forward().y, -1, 1))); }

    /// Drags the look pad until the view is within a few degrees of this yaw and pitch.
    bool Aim(float goalYaw, float goalPitch) {
        // The frame limit turns a view that cannot get there, say one stopped by a pitch limit,
        // into a false result instead of an endless loop.
        for (int frame = 0; frame < 150; ++frame) {
            // Wrapping makes the turn go the short way round: from 170 to -170 the raw difference
            // is -340, which becomes 20.
            const float turn = WrapAngle(goalYaw - yaw()), tilt = goalPitch - pitch();
            if (std::abs(turn) < 2 && std::abs(tilt) < 2) return true;
            // The pad is fully deflected from 40 degrees of error upward and eases off below that,
            // so 10 degrees give 0.25 and the view does not swing past. Tilt is negated because
            // pitch grows downward while the pad's y grows upward.
            hands.Look({Clamp(turn / 40, -1, 1), Clamp(-tilt / 40, -1, 1)});
            Step();
        }
        return false;
    }

    /// The same, toward a point.
    bool AimAt(Vec3 point) {
        const Vec3 way = point - eye();
        // Both angles are worked out once, from where the eye is at the call. A point one metre
        // ahead and one metre below gives a pitch of 45, matching the sign of pitch().
        return Aim(Degrees(std::atan2(way.x, way.z)), -Degrees(std::atan2(way.y, Length(Flat(way)))));
    }

    /// Turns toward a point on the ground and walks there; false when that takes too long.
    bool WalkTo(Vec3 goal, float within = 0.4f, float seconds = 25) {
        for (float time = 0; time < seconds; time += frameTime) {
            // Height is left out, so a goal given at ground level also counts as reached when he
            // stands on top of something there. Callers that care about height check it
            // themselves.
            const Vec3 way = Flat(goal - position());
            if (Length(way) < within) {
                hands.Steer({});
                // With the stick released, this pause lets him come to rest before the caller goes
                // on.
                Play(0.4f);
                return true;
            }
            const float turn = WrapAngle(Degrees(std::atan2(way.x, way.z)) - yaw());
            hands.Look({Clamp(turn / 40, -1, 1), 0});
            // He turns on the spot until the goal is within 30 degrees, since walking earlier
            // would carry him round it in an arc. In the last metre the stick follows the
            // distance, so half a metre left gives half speed.
            hands.Steer({0, std::abs(turn) < 30 ? std::min(1.0f, Length(way)) : 0});
            Step();
        }
        hands.Steer({});
        // ADD_FAILURE records the place and carries on; it is the false returned below that lets
        // the caller's ASSERT_TRUE end the case.
        ADD_FAILURE() << "stuck at " << position().x << ", " << position().z << " facing " << yaw()
                      << " on the way to " << goal.x << ", " << goal.z;
        return false;
    }
};

TEST_F(KitWorldTest, HeClimbsIntoTheTankSwimsDivesAndSeesTheWaterFromBelow) {
    // Kept from before the dive, so the fog can be compared both below the surface and after he is
    // up again.
    const Atmosphere above = Atmosphere::Current();
    const Ref<WaterZone> water = FindFirst<WaterZone>();
    const Ref<Object> surface = water->waterPlaneTop, underside = water->waterPlane;
    // Round the wire.
    for (const Vec3& stop : {Vec3{6, 0, -31.5f}, Vec3{14, 0, -29}, Range::kTankLadder + kForward * 1.0f})
        ASSERT_TRUE(WalkTo(stop));
    // Heading 180 faces back along -z, from the stop in front of the ladder towards it, and the
    // negative pitch looks up.
    ASSERT_TRUE(Aim(180, -50));
    ASSERT_TRUE(SteerUntil(
        {0, 1}, [] { return walker().climbing; }, 3));
    ASSERT_TRUE(SteerUntil(
        {0, 1}, [] { return walker().inWater; }, 12))
        << "he climbs over the wall and in";
    Play(1.5f);
    EXPECT_TRUE(walker().swimming);
    EXPECT_FALSE(walker().climbing);
    EXPECT_FALSE(camera().viewUnderwater);

    // Swimming follows the view: the same forward stick takes him down with a pitch of 70 and up
    // again with -70.
    ASSERT_TRUE(Aim(180, 70));
    ASSERT_TRUE(SteerUntil(
        {0, 1}, [] { return camera().viewUnderwater; }, 6))
        << "he dives";
    EXPECT_TRUE(walker().holdingBreath);
    EXPECT_TRUE(walker().belowWater);
    EXPECT_NE(Atmosphere::Current().fog, above.fog);
    // The water has two planes, one for each side, and they swap with the view so that just one of
    // them is active.
    EXPECT_TRUE(underside->active());
    EXPECT_FALSE(surface->active());

    ASSERT_TRUE(Aim(180, -70));
    ASSERT_TRUE(SteerUntil(
        {0, 1}, [] { return !camera().viewUnderwater; }, 8))
        << "he comes up";
    EXPECT_EQ(Atmosphere::Current().fog, above.fog);
    EXPECT_TRUE(surface->active());
    // The breath is checked a little after the view clears the surface, not in the same frame.
    Play(0.5f);
    EXPECT_FALSE(walker().holdingBreath);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitWorldTest, TheLiftTakesHimUpToThePlatformAndBackDown) {
    const Ref<MovingElevator> lift = FindFirst<MovingElevator>();
    ASSERT_TRUE(lift);
    const Vec3 beside = Range::kLift + kRight * 2.4f;
    ASSERT_TRUE(WalkTo(beside));
    ASSERT_TRUE(Aim(-90, 0));
    // Boarding has to begin while the floor is near the ground, hence the wait beside the shaft,
    // already facing it.
    ASSERT_TRUE(PlayUntil([&] { return lift->object().position().y < 0.25f; }, 25)) << "it comes down";
    // Three seconds instead of the usual 25, because the lift does not wait for him.
    ASSERT_TRUE(WalkTo(Range::kLift, 0.3f, 3));
    ASSERT_TRUE(PlayUntil([] { return position().y > Range::kPlatformHeight; }, 15)) << "he rides up";
    EXPECT_TRUE(walker().playerParented);
    EXPECT_GT(hub().hitPoints, 0);
    ASSERT_TRUE(PlayUntil([] { return position().y < 1.5f; }, 15)) << "and down again";
    // The full 100 shows that neither the ride nor the stops at its ends hurt him.
    EXPECT_EQ(hub().hitPoints, 100);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitWorldTest, TheLiftCrushesAManWhoStandsBelowItOnce) {
    const Ref<MovingElevator> lift = FindFirst<MovingElevator>();
    ASSERT_TRUE(WalkTo(Range::kLift + kRight * 2.4f));
    ASSERT_TRUE(Aim(-90, 0));
    // Coming down but still above 4 leaves him time to walk underneath before it arrives.
    ASSERT_TRUE(PlayUntil([&] { return lift->direction < 0 && lift->object().position().y > 4; }, 25));
    ASSERT_TRUE(WalkTo(Range::kLift, 0.3f, 3));
    float least = hub().hitPoints;
    PlayUntil(
        [&] {
            // The lowest value is remembered, so hit points that rise again later cannot hide the
            // blow.
            least = std::min(least, hub().hitPoints);
            return least <= 0;
        },
        8);
    EXPECT_LE(least, 0);
    // With a maximum of 100 the bound is 100 - 101 = -1, which has room for one blow of the
    // maximum plus one and no second.
    EXPECT_GE(least, 100 - (hub().maximumHitPoints + 1)) << "one blow";
}

TEST_F(KitWorldTest, ALedgeLiftsHimOverAndIsArmedAgainWhenHeComesBack) {
    ASSERT_TRUE(WalkTo(Range::kLedge + kRight * 4.0f));
    const Ref<EdgeClimbTrigger> ledge = FindFirst<EdgeClimbTrigger>();
    ASSERT_TRUE(WalkTo(Range::kLedge, 0.3f, 6));
    // WalkTo compares flat distance alone, so this is the check that he was lifted and is not
    // standing at the foot.
    EXPECT_GT(position().y, Range::kLedgeHeight) << "he stands on it";
    // The trigger's box is switched off once it has lifted him, and walking away again switches it
    // back on.
    EXPECT_FALSE(ledge->Get<BoxShape>()->enabled());
    ASSERT_TRUE(WalkTo(Range::kLedge + kRight * 4.0f));
    EXPECT_TRUE(ledge->Get<BoxShape>()->enabled());
}

TEST_F(KitWorldTest, AGrenadeFallingIntoTheWaterSplashesOnceAndASecondSoonAfterDoesNot) {
    // One splash object is moved to each hit, so its position tells where the latest accepted
    // splash was.
    const Ref<Object> splash = FindFirst<WeaponEffects>()->waterSplash;
    const auto drop = [](Vec3 at) {
        Object& grenade = Object::Make("Dropped");
        grenade.SetPosition(at);
        grenade.SetTag(Tag::Metal);
        grenade.Add<SphereShape>(0.05f);
        grenade.Add<RigidBody>(0.4f);
    };
    const Vec3 above = Range::kTank + Vec3{-2.5f, Range::kTankWater + 2, -2.5f};  // Off the raft's way.
    drop(above);
    ASSERT_TRUE(PlayUntil([&] { return Distance(Flat(splash->position()), Flat(above)) < 0.1f; }, 2));
    EXPECT_NEAR(splash->position().y, Range::kTankWater + 0.01f, 0.01f) << "on the surface";
    drop(above + kForward * 2.0f);
    Play(0.5f);
    EXPECT_LT(Distance(Flat(splash->position()), Flat(above)), 0.1f) << "too soon for another";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitWorldTest, HeCarriesACrateWhileUseIsHeldAndThrowsItWithFire) {
    Ref<RigidBody> crate;
    for (const Ref<RigidBody>& body : FindAll<RigidBody>()) {
        // The crate is found by place, not by name; if several bodies lay within a metre, the last
        // would be taken. kLoose is not flattened, so a height of its own would count towards that
        // metre.
        if (Distance(Flat(body->object().position()), Range::kLoose) < 1) crate = body;
    }
    ASSERT_TRUE(crate);
    ASSERT_TRUE(WalkTo(Range::kLoose + Vec3{-1.4f, 0, 0}));
    ASSERT_TRUE(AimAt(crate->object().position() + kUp * 0.3f));
    HoldFor("Use", 0.15f);
    EXPECT_FALSE(walker().holdingObject) << "a short press takes nothing";
    Play(0.5f);
    // Hold keeps the button down across the following frames until Release, which carrying needs;
    // HoldFor above let go by itself.
    ASSERT_TRUE(hands.Hold("Use"));
    ASSERT_TRUE(PlayUntil([] { return walker().holdingObject; }, 2));
    const int rounds = weapon().bulletsLeft;
    ASSERT_TRUE(hands.Tap("Fire"));
    float fastest = 0;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        // The peak over four frames is taken because the speed changes as soon as the crate flies
        // or touches something. An impulse of 7 times the mass divided by the mass is a speed of
        // 7.
        fastest = std::max(fastest, Length(crate->velocity()));
    }
    EXPECT_NEAR(fastest, 7, 0.5f) << "an impulse of 7 times its mass";
    Play(0.1f);
    hands.Release();
    Step(2);
    EXPECT_FALSE(walker().holdingObject);
    EXPECT_EQ(weapon().bulletsLeft, rounds) << "the press that throws fires nothing";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitWorldTest, FarFromTheOriginTheWorldMovesSoThatHeStandsAtIt) {
    Object& shaft = *FindNamed("Lift Shaft");
    const Vec3 before = shaft.position();
    hub().object().SetPosition(Vec3{701, position().y, 5});
    Step();
    EXPECT_LT(Length(Flat(position())), 0.5f);
    // Everything shifts by his flat offset, so the shaft moves by -701 and -5 while its height
    // stays as it was.
    EXPECT_TRUE(Near(shaft.position(), before - Vec3{701, 0, 5}, 0.5f));
    Play(1);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitWorldTest, TheDeathVolumeKillsHimEvenWhenInvulnerableUnlessToldNot) {
    for (const bool killInvulnerable : {true, false}) {
        // Loaded afresh for each round, as the first one kills him.
        Scenes::Load(kTestRangeScene);
        Play(2.5f);
        Object& pit = Object::Make("Pit");
        pit.SetPosition(position() + kForward * 3.0f);
        pit.Add<BoxShape>(Vec3{3, 3, 1});
        pit.Add<InstantDeathCollider>().killInvulnerable = killInvulnerable;
        // Set in both rounds, so the volume's own flag is the one thing that differs between them.
        hub().invulnerable = true;
        float least = hub().hitPoints;
        // No aiming comes first: the pit lies three metres along kForward, and he must still face
        // that way after the load.
        hands.Steer({0, 1});
        PlayUntil(
            [&] {
                least = std::min(least, hub().hitPoints);
                return least <= 0;
            },
            2);
        hands.Steer({});
        EXPECT_EQ(least <= 0, killInvulnerable);
    }
}

TEST_F(KitWorldTest, RustlesWithoutSoundsAndPropsThatAreNotThereTroubleNobody) {
    Object& hedge = Object::Make("Hedge");
    hedge.SetPosition(position() + kForward * 2.0f);
    // A trigger lets him walk through the hedge, which is what sets off the two rustles that were
    // given no sounds.
    hedge.Add<BoxShape>(Vec3{3, 2, 0.6f}).SetTrigger(true);
    hedge.Add<FoliageRustle>();
    hedge.Add<FenceRustle>();
    Object& crate = Object::Make("Sometimes");
    crate.Add<ObjRandomSpawnChance>().randomSpawnChance = 0;
    // The reference turns false once its object is destroyed, which a chance of 0 has to bring
    // about; the plain reference above must not be used after that.
    const Ref<Object> maybe = crate;
    ASSERT_TRUE(SteerUntil(
        {0, 1}, [&] { return position().z > hedge.position().z + 1; }, 3));
    EXPECT_FALSE(maybe);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitWorldTest, InsertPutsHimOnTheToolsPointAndDeleteLendsTheCameraToTheCinema) {
    Input::Post(KeyEvent{Key::Insert, true});
    Input::Post(KeyEvent{Key::Insert, false});
    Step(3);
    EXPECT_LT(Distance(Flat(position()), Flat(Range::kTank)), 0.3f);
    // The tool's point is over the tank, so given a second he drops into the water.
    Play(1);
    EXPECT_TRUE(walker().inWater);

    const Ref<Object> cinema = FindFirst<MovePlayerAndCamera>()->CinemaCameraObj;
    Input::Post(KeyEvent{Key::Delete, true});
    Input::Post(KeyEvent{Key::Delete, false});
    Step(3);
    EXPECT_TRUE(Near(camera().object().position(), cinema->position()));
    // His whole object is switched off while the camera stands at the cinema's place.
    EXPECT_FALSE(hub().object().active());
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitWorldTest, TheToolsKeysDoNothingWithoutItsPointAndCinema) {
    MovePlayerAndCamera& tool = *FindFirst<MovePlayerAndCamera>();
    // Both targets are cleared after the scene has set them, so the keys and the direct call below
    // have to cope with null.
    tool.movePos = nullptr;
    tool.CinemaCameraObj = nullptr;
    const Vec3 before = position();
    for (const Key key : {Key::Insert, Key::End, Key::Delete}) {
        Input::Post(KeyEvent{key, true});
        Input::Post(KeyEvent{key, false});
        Step(3);
    }
    tool.ToggleCinemaCamera();
    Step(3);
    EXPECT_LT(Distance(before, position()), 0.3f);
    EXPECT_TRUE(hub().object().active());
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitWorldTest, HisFigureStandsWhereHeIsSeenFromOutsideAndCopiesHimBelowTheView) {
    const Ref<PlayerCharacter> figure = FindFirst<PlayerCharacter>();
    ASSERT_TRUE(figure);
    // Being seen depends on the skinned model's own switch, since the figure's object stays in the
    // scene either way.
    const auto seen = [](const Object& model) { return model.GetInTree<SkinnedModel>()->enabled(); };
    Tap("Toggle Camera");
    Play(1);
    ASSERT_TRUE(camera().thirdPersonActive);
    EXPECT_LT(Distance(figure->object().position(), walker().feet()), 0.3f);
    EXPECT_TRUE(seen(figure->object()));
    EXPECT_FALSE(seen(*figure->fpBodyObj));

    Tap("Toggle Camera");
    Play(1);
    EXPECT_TRUE(seen(*figure->fpBodyObj));
    EXPECT_EQ(figure->moveState, PlayerCharacter::Upright);
    hands.Steer({0, 1});
    Play(1);
    EXPECT_EQ(figure->moveState, PlayerCharacter::Sprinting);
    hands.Steer({});
    Tap("Jump");
    // He is in the air for a moment only, so the state is watched every frame instead of read
    // after a fixed wait.
    EXPECT_TRUE(PlayUntil([&] { return figure->moveState == PlayerCharacter::Airborne; }, 1));
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace bw
