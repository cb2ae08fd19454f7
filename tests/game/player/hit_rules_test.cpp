/*
 * Single hits are checked to have their proper effect once, and the dive's automatic aim to find
 * and lose its target. For the hit rules, a soldier with one point of health gets a mark beside
 * him, named, tagged or layered to be treated as a head, limb or tank. Two rounds at the mark must
 * add up to one death in the counter, the animation cycle and the registry. The aim tests use the
 * plain soldier fixture.
 */
#include "content/hud/objective_panel.h"
#include "engine/physics/shapes.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/level/objectives/model_destroy.h"
#include "game/level/objectives/objective_counters.h"
#include "game/player/weapons/player_auto_target_sight.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/soldiers/unit_control.h"
#include "support/soldier_test.h"

namespace bw {
namespace {

class HitRulesTest : public SoldierTest {
protected:
    static constexpr int kToKill = 5;

    /// A counted soldier whom one round kills. He stands as a target, and stays in the registry.
    HitRulesTest() {
        Assemble([] { ObjectivePanel().Track(Object::Make("Squad").Add<EnemyCount>(), "Kill"); });
        // Set by hand, since the squad object has no soldiers under it. With 5 to begin with, one
        // death leaves 4 and a double count would show as 3.
        EnemyCount::Instance->Counter = kToKill;
        victim = Post({.position = {0, 0, 12}});
        victim->SetEnabled(false);
        victim->charStats->EnemyNotDied = true;
        victim->charStats->health = 1;
    }

    /// Something to shoot at, clear of the victim's own colliders.
    static Object& AddMark(Object& parent, const char* name) {
        Object& mark = parent.AddChild(name);
        mark.SetPosition({2, 2, 12});
        mark.Add<BoxShape>();
        return mark;
    }

    void ExpectOneDeathFromTwoShotsAt(const Object& mark) {
        // Copied before firing, so the second round goes to the same spot even if the mark has
        // moved or gone.
        const Vec3 point = mark.position();
        const int deaths = CharacterStats::randomAnim;
        for (int shot = 0; shot < 2; ++shot) {
            ShootAt(point);
            Play(1.5f);
        }
        EXPECT_EQ(EnemyCount::Instance->Counter, kToKill - 1);
        // The value runs through 0, 1 and 2 and moves on by one per death: from 2 it must come to
        // 0, and a second death would make it 1.
        EXPECT_EQ(CharacterStats::randomAnim, (deaths + 1) % 3);
        EXPECT_TRUE(registry().AllEnemies.empty());
        EXPECT_LT(victim->Head->position().y, 0.5f) << "he has not fallen";
    }

    Ref<EnemyAI> victim;
};

TEST_F(HitRulesTest, AHeadBoneKillsOnce) {
    ExpectOneDeathFromTwoShotsAt(AddMark(victim->object(), "mixamorig:Head"));
}

TEST_F(HitRulesTest, ALimbKillsOnce) {
    Object& limb = AddMark(victim->object(), "Arm");
    limb.SetTag(Tag::Flesh);
    ExpectOneDeathFromTwoShotsAt(limb);
}

TEST_F(HitRulesTest, ATankerKillsThoseAroundItOnce) {
    Object& tanker = Object::Make("Tanker");
    tanker.Add<ModelDestroy>().DestroyBody = tanker.AddChild("Wreck");
    // The mark belongs to the tanker, not to the victim, so no round strikes him directly. He
    // stands about 2.8 away and has to be killed by what happens to the tanker.
    Object& tank = AddMark(tanker, "Tank");
    tank.SetLayer(Layer::TankerPart);
    TankerCount::Count = 2;
    ExpectOneDeathFromTwoShotsAt(tank);
    EXPECT_EQ(TankerCount::Count, 1);
}

using AutoAimTest = SoldierTest;

TEST_F(AutoAimTest, ADiveBringsTheGunOntoASoldierWhoKneelsToFire) {
    EnemyAI& soldier = Post({.position = {3, 0, 14}, .yaw = 180});
    ASSERT_TRUE(PlayUntil([&] { return soldier.plControl->stance > 0.85f; }, 10));
    // Pinned only once he is kneeling, as he has to be free to take up that stance first.
    Pin(soldier);
    Tap("Dive");
    ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(PlayerAutoTargetSight::LockedTarget()); }, 1));
    Play(0.4f);
    // A reference, so the predicate below sees rounds being spent, while the next line keeps a
    // copy of the starting number.
    const int& rounds = WeaponManager::Instance->currentWeapon->weaponStats.curBullets;
    const int before = rounds;
    hands.Hold("Fire");
    ASSERT_TRUE(PlayUntil([&] { return rounds < before; }, 3));
    EXPECT_LT(soldier.charStats->health, 100);
}

TEST_F(AutoAimTest, ADiveMarksASoldierAndTheCursorOutlivesOneLostFromSight) {
    EnemyAI& soldier = Post({.position = {3, 0, 14}});
    Pin(soldier);
    const PlayerAutoTargetSight& sight = *PlayerAutoTargetSight::Instance;
    Tap("Dive");
    ASSERT_TRUE(PlayUntil([&] { return static_cast<bool>(sight.AutoTargetObj); }, 1));
    EXPECT_EQ(sight.TargetCursor->parent().get(), &soldier.object());
    EXPECT_FALSE(sight.CursorObj->active());

    Object& wall = Object::Make("Wall");
    wall.SetPosition({3, 0, 12});
    wall.SetLocalScale({8, 8, 1});
    wall.Add<BoxShape>();
    // The wall at z = 12 hides the soldier at 14, and the sight has to let go of him while he
    // still exists. The cursor was his child, so destroying him before it is taken back would
    // destroy it too.
    ASSERT_TRUE(PlayUntil([&] { return !sight.AutoTargetObj; }, 0.3f));
    Destroy(soldier.object());
    ASSERT_TRUE(PlayUntil([&] { return static_cast<bool>(hands.Find("Dive")); }, 8));
    EXPECT_TRUE(sight.TargetCursor);
    EXPECT_TRUE(sight.CursorObj->active());
}

}  // namespace
}  // namespace bw
