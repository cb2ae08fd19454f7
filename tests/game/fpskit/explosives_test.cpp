/*
 * Sets off barrels, mines and a thrown grenade near the player and checks when the blast comes,
 * whom it hurts and what is left afterwards. Damage only starts a device; the blast follows after
 * a delay, so the tests play in short stretches and look between them. Whether a device has blown
 * up is read from its model, which is switched off, while a Ref kept to its object tells whether
 * the object itself still exists.
 */
#include "content/rig/explosives.h"

#include "content/rig/range_world.h"
#include "content/scenery/scenery.h"
#include "engine/physics/shapes.h"
#include "engine/render/model.h"
#include "game/fpskit/damage/breakable_object.h"
#include "game/fpskit/damage/explosive_object.h"
#include "game/fpskit/damage/mine_explosion.h"
#include "game/fpskit/rig/kit_layers.h"
#include "rig_test.h"

namespace bw {
namespace {

class KitExplosivesTest : public RigTest {
protected:
    static ExplosiveObject& BarrelAt(Vec3 foot) { return *PlaceExplosiveBarrel(foot).Get<ExplosiveObject>(); }
    // Hidden objects are searched too, so this tells whether the model is switched on, not whether
    // it can be seen in the scene.
    static bool Shown(const Object& device) { return device.GetInTree<Model>(Hidden::Include)->enabled(); }

    /// A mine this far ahead of the player, with this blast, once it has settled on the ground.
    MineExplosion& MineAhead(float metres, float damage) {
        MineExplosion& device = *PlaceMine(Flat(position()) + kForward * metres).Get<MineExplosion>();
        // Set before time is played, so that the mine already has this blast if anything sets it
        // off.
        device.explosionDamage = damage;
        Play(0.2f);
        return device;
    }
};

TEST_F(KitExplosivesTest, ABarrelBlowsOnTheHitThatEmptiesItAndSetsOffItsNeighbour) {
    std::vector<Ref<ExplosiveObject>> drums = FindAll<ExplosiveObject>();
    // Leaves only the drums that stand in the scene; objects that are present but inactive would
    // spoil the count.
    std::erase_if(drums, [](const Ref<ExplosiveObject>& drum) { return !drum->object().activeInScene(); });
    ASSERT_EQ(drums.size(), 2u);
    ExplosiveObject& first = *drums[0];
    ExplosiveObject& second = *drums[1];
    const float hitPoints = first.hitPoints;

    // Leaves 10 hit points, so the next 20 empty the drum.
    first.ApplyDamage(hitPoints - 10);
    Play(0.5f);
    EXPECT_FALSE(first.detonated);
    first.ApplyDamage(20);
    EXPECT_TRUE(first.detonated);
    Play(0.15f);
    EXPECT_TRUE(Shown(first.object())) << "the blast waits 0.2 s";
    Play(0.1f);
    EXPECT_FALSE(Shown(first.object()));
    EXPECT_TRUE(first.audioPlayed);
    // The first blast comes at 0.2 s and hits the second drum, whose own wait ends at about 0.4 s.
    // Now, at 0.25 s, it is marked but still whole; at 0.5 s it is gone.
    EXPECT_TRUE(second.detonated) << "3 m away it takes far more than its hit points";
    EXPECT_TRUE(Shown(second.object()));
    Play(0.25f);
    EXPECT_FALSE(Shown(second.object()));

    first.ApplyDamage(50);  // After the blast nothing more happens.
    // Both are taken while the drums exist. They turn empty when the objects are destroyed, after
    // which the plain references must not be used.
    const Ref<Object> drum1 = first.object(), drum2 = second.object();
    ASSERT_TRUE(PlayUntil([&] { return !drum1 && !drum2; }, 10)) << "the drums go once their sound has ended";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitExplosivesTest, HeTakesAFlat15WhereverTheBlastReachesHimUnlessAWallIsBetween) {
    struct Case {
        float metres;
        bool walled;
        float loss;
    };
    for (const Case& c : {Case{2, false, 15}, Case{6.5f, false, 15}, Case{8, false, 0}, Case{3, true, 0}}) {
        // A fresh scene for each case restores the player's health and clears away the last barrel
        // and wall. The position is read only after the load.
        Scenes::Load(kTestRangeScene);
        Play(2.5f);
        const Vec3 foot = Flat(position()) + kForward * c.metres;
        if (c.walled)
            PlaceScenery("garden-wall", Flat(position()) + kForward * (c.metres / 2), 0, {{4, 2.6f, 0.5f}});
        const float before = hub().hitPoints;
        BarrelAt(foot).ApplyDamage(500);
        // Long enough for the delay of 0.2 s and the blast.
        Play(0.4f);
        EXPECT_FLOAT_EQ(before - hub().hitPoints, c.loss) << c.metres << " m, walled " << c.walled;
    }
}

TEST_F(KitExplosivesTest, AnObjectWithTwoCollidersIsReachedOnce) {
    Object& crate = Object::Make("Two Crates");
    crate.SetPosition(Flat(position()) + kRight * 5.0f + kForward * 3.5f);
    crate.SetLayer(KitLayer::Props);
    crate.Add<BoxShape>(Vec3{0.4f}, kUp * 0.2f);
    crate.Add<BoxShape>(Vec3{0.4f}, kUp * 0.6f);
    auto& breakable = crate.Add<BreakableObject>();
    breakable.hitPoints = 150;
    Step();
    ExplosiveObject& barrel = BarrelAt(Flat(crate.position()) + kRight * 3.5f);
    // Damage falls off in a straight line to nothing at the radius. If each collider were hit, the
    // crate would lose twice this; its 150 hit points keep it whole, so that the loss can be read.
    const float expected =
        barrel.explosionDamage * (1 - Distance(barrel.object().position(), crate.position()) / barrel.radius);
    barrel.ApplyDamage(500);
    Play(0.4f);
    EXPECT_NEAR(150 - breakable.hitPoints, expected, 0.01f);
    EXPECT_FALSE(breakable.broken);
}

TEST_F(KitExplosivesTest, AMineSteppedOnBeepsAndBlowsAFifthOfASecondLater) {
    MineExplosion& device = MineAhead(2.5f, 40);
    Object& mine = device.object();
    const Ref<Object> placed = mine;
    EXPECT_NEAR(mine.position().y, 0, 0.05f) << "it lies on the ground";
    const float before = hub().hitPoints;
    ASSERT_TRUE(SteerUntil(
        {0, 1}, [&] { return device.triggered; }, 4));
    // No time is played after the flag is seen: triggered must be set together with the damage,
    // not at the first touch.
    EXPECT_FLOAT_EQ(hub().hitPoints, before - 40);
    EXPECT_FALSE(Shown(mine));
    EXPECT_FALSE(mine.Get<BoxShape>()->enabled());
    Play(3);
    // Unlike a mine that was shot, which is removed once its sound is over.
    EXPECT_TRUE(placed) << "one set off by a step stays, hidden";
    EXPECT_FLOAT_EQ(hub().hitPoints, before - 40) << "it goes off once";
}

TEST_F(KitExplosivesTest, AShotMineBlowsAtOnceAndHurtsAFifthOfASecondLater) {
    MineExplosion& device = MineAhead(1.5f, 30);
    Object& mine = device.object();
    const Ref<Object> placed = mine;
    const float before = hub().hitPoints;
    device.ApplyDamage(1);
    Step();
    // The model goes at once, but the damage is still to come.
    EXPECT_FALSE(Shown(mine));
    EXPECT_FLOAT_EQ(hub().hitPoints, before);
    Play(0.3f);
    EXPECT_FLOAT_EQ(hub().hitPoints, before - 30) << "its line of sight starts at the mine";
    EXPECT_TRUE(PlayUntil([&] { return !placed; }, 10)) << "one set off by damage goes after its sound";
}

TEST_F(KitExplosivesTest, AMineThatIsNotThereThisTimeIsGoneFromTheStart) {
    const Ref<Object> mine = PlaceMine(Flat(position()) + kForward * 3.0f);
    // Must be set before the first step, while the mine has not yet made its choice.
    mine->Get<MineExplosion>()->randomSpawnChance = 0;
    Step(2);
    EXPECT_FALSE(mine);
}

TEST_F(KitExplosivesTest, AThrownGrenadeGoesBackToItsPoolArmedAgain) {
    WeaponBehavior& grenade = inventory().slot(0);
    Tap("Grenade");
    ASSERT_TRUE(PlayUntil([&] { return static_cast<bool>(grenade.projectile); }, 2));
    // A copy of the Ref, which stays on this grenade whatever the weapon's own field does next.
    const Ref<Object> thrown = grenade.projectile;
    ExplosiveObject& explosive = *thrown->Get<ExplosiveObject>();
    ASSERT_TRUE(PlayUntil([&] { return explosive.detonated; }, 5));
    // The grenade is switched off rather than destroyed, so it can still be read through the Ref.
    // Its next throw relies on the flag, the hit points and the model being as they were at first.
    ASSERT_TRUE(PlayUntil([&] { return !thrown->active(); }, 10));
    EXPECT_FALSE(explosive.detonated);
    EXPECT_EQ(explosive.hitPoints, explosive.initialHitPoints);
    EXPECT_TRUE(Shown(*thrown));
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace bw
