/*
 * Each way of killing is run against the same demand: a counted soldier who is also an objective
 * dies once, and the level can go on. A Killer pairs a KillersTest member with the settings of its
 * victim. The test body posts him through PostVictim(), calls the member and then checks the
 * counter, registry and chain of points. A later blast by his body must change none of it.
 */
#include "content/hud/objective_panel.h"
#include "content/level/practice_yard.h"
#include "content/missions/companions/dog.h"
#include "content/rig/explosives.h"
#include "content/soldiers/reinforcements.h"
#include "engine/scene/scenes.h"
#include "game/fpskit/damage/explosive_object.h"
#include "game/level/objectives/objective_counters.h"
#include "game/level/objectives/point_collision.h"
#include "game/player/bullet_time/bullet_time_controller.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/player/weapons/weapon_manager.h"
#include "support/kill_test.h"

namespace bw {
namespace {

// Declared ahead because Killer holds a pointer to one of its members, while the class itself
// takes Killer as its parameter.
class KillersTest;

/// One way to kill. To add one, write a member of KillersTest and list it in kKillers.
struct Killer {
    const char* name;
    void (KillersTest::*kill)();
    // Goes with the method: knife and wire need him close with his back turned, explosives need
    // him far off.
    SoldierSettings victim;
};

void PrintTo(const Killer& killer, std::ostream* out) {
    *out << killer.name;
}

class KillersTest : public KillTest, public testing::WithParamInterface<Killer> {
public:
    void ByBodyShots() {
        // The target is a function, so the aim follows his current position for each round.
        ShootUntilDead([&] { return victim->object().position() + kUp * 0.8f; });
    }
    void ByHeadShot() { ShootAt(victim->Head->position()); }
    void ByBackShots() {
        ShootUntilDead([&] { return victim->object().position() + kUp * 1.2f; });
    }

    /// The first pistol's round leaves him alive, and the second's is fired with it.
    void BySecondPistol() {
        Tap("NextWeapon");
        Play(1.2f);
        Tap("SecondPistol");
        Play(1.2f);
        ShootUntilDead([&] {
            // Set afresh before every shot: one round takes the pistol's damage and leaves him
            // with 1, so a second round from the same pull has to finish him.
            victim->charStats->health = pistolDamage() + 1;
            return victim->object().position() + kUp * 0.9f;
        });
    }

    void ByRocket() {
        TakeUp(Gun::RocketLauncher);
        ShootAt(victim->object().position());
    }

    void ByTimedBomb() {
        PlantBomb(kFarOff + kRight * 3.0f);
        // Long enough for the timer to run out by itself, with no button pressed.
        Play(60);
    }

    void ByBombButton() {
        PlantBomb(kFarOff + kRight * 3.0f);
        Tap("Detonate");
    }

    void BySlowBullet() {
        PullTrigger(victim->object().position() + kUp * 0.8f);
        EXPECT_TRUE(BulletTimeController::Instance->running());
    }

    /// The trigger never offers a soldier who is an objective, so he becomes one only afterwards.
    void ByMelee() {
        victim->charStats->MainObjective = false;
        Confront(*victim);
        // Restored before the blow, so that his death still counts for the chain of points.
        victim->charStats->MainObjective = true;
        Tap("Melee");
    }

    void ByKnife() { Tap("Stealth"); }

    void ByWire() {
        ChooseWire();
        Tap("Stealth");
    }

    /// The dog wakes with the player, so the yard is set up anew.
    void ByDog() {
        Scenes::Add({"YardWithDog", [] {
                         BuildDog(BuildPracticeYard());
                         BuildSoldierServices();
                         Yard::BakeNavigation();
                     }});
        Enter(1, 1, "YardWithDog");
        // The test body had posted a victim before the level was entered anew, so the yard with
        // the dog needs its own, from the same settings.
        PostVictim(GetParam().victim);
        Tap("Dog");
    }

    /// A fuel drum of the first-person kit, set off beside him.
    void ByBarrel() {
        PlaceExplosiveBarrel(victim->object().position() + kRight * 2.0f)
            .Get<ExplosiveObject>()
            ->ApplyDamage(500);
    }

protected:
    /// The only target of the level's counter, who also carries the first point of a chain of two.
    void PostVictim(SoldierSettings settings) {
        settings.mainObjective = true;
        // With hardly any sight and orders to hold, he does not notice the player or wander off
        // before he is disabled.
        settings.sightRange = 0.1f;
        settings.orders = Orders::Hold;
        Assemble([&] {
            ObjectivePanel panel;
            Object& squad = Object::Make("Squad");
            victim = AddCountedSoldier(squad, settings).Get<EnemyAI>();
            panel.Track(squad.Add<EnemyCount>(), "Kill all enemies");

            Object& chain = Object::Make("Chain");
            auto& point = victim->object().AddChild("Point").Add<PointCollision>();
            point.ForKillingMajor_RefofParent = chain;
            point.Objective_Which_Is_Completed =
                panel.AddLine("Kill him", ObjectivePanel::TickPlace::First).entry;
            // The second point starts inactive, so finding it active later proves that his death
            // completed the first.
            nextPoint = chain.AddChild("Next");
            nextPoint->SetActive(false);
            chain.Add<PointsCollection>().Points = {point.object(), nextPoint};
        });
        // He needs to run briefly to get into the registry, and is switched off only after that.
        Play(0.3f);
        victim->SetEnabled(false);  // He stands as a target, and stays in the registry.
        ASSERT_EQ(registry().AllEnemies.size(), 1U);
    }

    bool victimIsDead() const { return EnemyKillBookkeeping::IsCorpse(*victim->charStats); }
    static float pistolDamage() { return WeaponManager::Instance->currentWeapon->Damage; }

    void ShootUntilDead(const std::function<Vec3()>& target) {
        // Stops at his death, so no round goes into the body. If twelve are not enough, the wait
        // for the counter in the test fails.
        for (int round = 0; round < 12 && !victimIsDead(); ++round) ShootAt(target());
    }

    Ref<EnemyAI> victim;
    Ref<Object> nextPoint;
};

using K = KillersTest;
const SoldierSettings kFacingPlayer{.position = {0, 0, 7}, .yaw = 180};
const SoldierSettings kFacingAway{.position = {0, 0, 3.6f}};
const SoldierSettings kDistant{.position = {0, 0, 15}, .yaw = 180};

const Killer kKillers[] = {
    {"BodyShots", &K::ByBodyShots, kFacingPlayer},
    {"HeadShot", &K::ByHeadShot, kFacingPlayer},
    {"BackShots", &K::ByBackShots, {.position = {0, 0, 7}}},
    {"SecondPistol", &K::BySecondPistol, kFacingPlayer},
    {"Rocket", &K::ByRocket, kDistant},
    {"TimedBomb", &K::ByTimedBomb, kDistant},
    {"BombButton", &K::ByBombButton, kDistant},
    {"SlowBullet", &K::BySlowBullet, {.position = {0, 0, 15}, .yaw = 180, .slowBullet = true}},
    {"Melee", &K::ByMelee, kFacingPlayer},
    {"Knife", &K::ByKnife, kFacingAway},
    {"Wire", &K::ByWire, kFacingAway},
    {"Dog", &K::ByDog, kFacingPlayer},
    {"Barrel", &K::ByBarrel, kDistant},
};

TEST_P(KillersTest, ACountedObjectiveSoldierIsCountedOnceAndTheLevelCanBeFinished) {
    PostVictim(GetParam().victim);
    (this->*GetParam().kill)();

    // Looked up after the kill, because ByDog enters the level again and posts a new squad with
    // its own counter.
    const EnemyCount& counter = *EnemyCount::Instance;
    ASSERT_TRUE(PlayUntil([&] { return counter.Counter < 1; }, 8));
    // Checked as soon as the counter reaches zero, while the call that completes the level is
    // still pending.
    EXPECT_TRUE(counter.IsScheduled(&ObjectiveCounter::LevelComplete));
    EXPECT_TRUE(victimIsDead());
    EXPECT_TRUE(registry().AllEnemies.empty());
    EXPECT_TRUE(nextPoint->active());

    // Whatever reaches his body afterwards counts for nothing.
    Play(7);
    PlantBomb(victim->object().position() + kForward * 9.0f);
    Tap("Detonate");
    // A second count would leave -1 here, and a second completed point would move Index past 1.
    EXPECT_EQ(counter.Counter, 0);
    EXPECT_EQ(PointsCollection::Index, 1);
    EXPECT_LT(victim->Head->position().y, 0.5f) << "he has not fallen";
}

INSTANTIATE_TEST_SUITE_P(, KillersTest, testing::ValuesIn(kKillers));

}  // namespace
}  // namespace bw
