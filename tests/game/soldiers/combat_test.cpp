/*
 * Sets soldiers against the player, and once against a gunner, and checks their bursts, wounds,
 * use of cover and choice of target. Some cases let the AI run until something happens, while
 * others call a behaviour directly through SendToCover or FireFrom so that chance plays no part.
 * Cover slots are shared between soldiers through their occupied flag, so several cases follow who
 * sets it and who clears it. The shooting permission and the aiming offset are static and apply to
 * all soldiers at once.
 */
#include "content/level/practice_yard.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/ui/image.h"
#include "game/common/layers.h"
#include "game/level/objectives/wave_mission.h"
#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"
#include "game/player/state_manager.h"
#include "game/soldiers/aiming/ik_handler.h"
#include "game/soldiers/aiming/weapon_manager.h"
#include "game/soldiers/behaviours/attack_behavior.h"
#include "support/soldier_test.h"

namespace bw {
namespace {

class Combat : public SoldierTest {
protected:
    const Vec3 kLowWall{-9, 0, 20};

    /// Sends him for cover without leaving that to chance.
    void SendToCover(EnemyAI& soldier) {
        // The target and the place where he was last seen are filled in by hand, because the
        // soldier may not have noticed the player yet. They have to be there before the cover
        // state is entered.
        soldier.target = player().Get<CharacterStats>();
        soldier.lastKnownPosition = player().position() + kUp;
        soldier.AI_State_Cover();
    }
    /// One bullet from there, dead on target.
    void FireFrom(Vec3 position) {
        EnemyAI& soldier = Post({.position = position});
        Pin(soldier);
        // With the offset at zero the bullet goes exactly to the remembered point, 1 m above the
        // player's feet. Calling BulletHit directly skips the burst and its timing.
        AttackBehavior::baseOffset = 0;
        soldier.lastKnownPosition = player().position() + kUp;
        soldier.attackBehavior->BulletHit();
    }
};

TEST_F(Combat, FiresBurstsWithSoundAndTheGunOnTargetAndAlarmsAComrade) {
    const EnemyAI& soldier = Post({.position = {3, 0, 10}, .yaw = 165, .orders = Orders::Hold});
    const EnemyAI& comrade = Post({.position = {3, 0, 16}});
    const AttackBehavior& combat = *soldier.attackBehavior;
    ASSERT_TRUE(PlayUntil([&] { return combat.timesShot > 0; }, 5));
    EXPECT_TRUE(combat.audioSource->playing());

    ASSERT_TRUE(PlayUntil([&] { return comrade.charStats->alert; }, 20));
    // The wait ends in the very step in which the comrade is alarmed, so this pins the alarm to
    // the moment when one shot of the burst is still to come.
    EXPECT_EQ(combat.timesShot, combat.timesToShoot - 1);
    PlayUntil([&] { return !combat.startShooting; }, 5);
    Play(0.4f);
    const Object& gun = *soldier.charStats->weaponManager->currentWeapon->weaponModel;
    // From (3, 0, 10) the player at the origin lies at a yaw of about 197, some 32 degrees off the
    // body's 165. This ensures that the next check measures the aiming of the gun and not the way
    // he stands.
    ASSERT_GT(Angle(soldier.object().forward(), -soldier.object().position()), 25);
    EXPECT_LT(Angle(gun.forward(), player().position() + kUp * 1.3f - gun.position()), 5);
}

TEST_F(Combat, ABurstIsHeldWhileNobodyMayShoot) {
    const AttackBehavior& combat =
        *Post({.position = {0, 0, 10}, .yaw = 180, .orders = Orders::Hold}).attackBehavior;
    EnemiesManager::EnemyCanShoot = false;
    Play(5);
    // The burst has begun but waits without a shot for 5 s, then fires within a second of
    // permission: it was held back and not dropped.
    EXPECT_TRUE(combat.startShooting);
    EXPECT_EQ(combat.timesShot, 0);
    EnemiesManager::EnemyCanShoot = true;
    EXPECT_TRUE(PlayUntil([&] { return combat.timesShot > 0; }, 1));
}

TEST_F(Combat, ABulletWoundsAndFlashesUnlessCoverIsBetween) {
    FireFrom({0, 0, 12});
    // A bullet costs 0.03 of the bar.
    EXPECT_FLOAT_EQ(playerHealth(), 0.97f);
    EXPECT_TRUE(PlayerControl::Instance->BloodEffect->active());
    Play(0.4f);
    EXPECT_FALSE(PlayerControl::Instance->BloodEffect->active());

    WalkTo(Yard::kHalfCover - kForward * 4.0f);
    WalkTo(Yard::kHalfCover);
    ASSERT_TRUE(StateManager::Instance->inCover);
    // From beyond the wall the shot costs nothing. The next comes from the player's own side,
    // where the cover does not help, and takes the bar to 0.94.
    FireFrom(Yard::kHalfCover + kForward * 8.0f);
    EXPECT_FLOAT_EQ(playerHealth(), 0.97f);
    FireFrom(Yard::kHalfCover - kForward * 8.0f);
    EXPECT_NEAR(playerHealth(), 0.94f, 1e-5);
}

TEST_F(Combat, TakesASlotRisesToFireAndFreesItInDeath) {
    EnemyAI& soldier = Post({.position = kLowWall + kForward * 5.0f, .yaw = 180});
    SendToCover(soldier);
    ASSERT_TRUE(PlayUntil([&] { return soldier.charStats->hasCover; }, 5));
    Play(1);
    // Kept by the test so that the slot can still be examined once its holder is dead.
    const CoverSlot slot = soldier.attackBehavior->currentCoverPosition;
    const Object& sign = *slot->cover()->Get<CoverPosition>()->PlayerCover;
    // The player is at a smaller z than the wall, so a larger z means the slot is on the sheltered
    // side.
    EXPECT_GT(slot->positionObject->position().z, kLowWall.z);
    EXPECT_TRUE(slot->occupied && soldier.charStats->crouch);
    // The sign for the player is hidden while a soldier has the cover and must return once his
    // death frees it.
    EXPECT_FALSE(sign.active());

    ASSERT_TRUE(PlayUntil([&] { return soldier.attackBehavior->timesShot > 0; }, 15));
    // He crouches in the slot and has to be standing by the time he has fired.
    EXPECT_FALSE(soldier.charStats->crouch);
    Pin(soldier);
    soldier.charStats->KillCharacter();
    EXPECT_FALSE(slot->occupied);
    EXPECT_TRUE(sign.active());
}

TEST_F(Combat, AFullCoverIsPassedOverAndOneWhoLeftDoesNotFreeItAgain) {
    std::vector<EnemyAI*> squad;
    for (const float x : {-1.5f, 0.0f, 1.5f}) squad.push_back(&Post({.position = kLowWall + Vec3{x, 0, 3}}));
    std::vector<CoverSlot> slots;
    for (EnemyAI* soldier : squad) {
        SendToCover(*soldier);
        // Gives each soldier time to claim a slot before the next one chooses.
        Play(0.4f);
        slots.push_back(soldier->attackBehavior->currentCoverPosition);
    }
    EXPECT_NE(slots[0], slots[1]);
    EXPECT_EQ(slots[0]->cover(), slots[1]->cover());
    // The first two took different slots of the same cover. That fills it, so the third has to go
    // to another.
    EXPECT_NE(slots[2]->cover(), slots[0]->cover());

    squad[0]->AI_State_OnAlert_RunListOfBehaviours();
    Play(0.2f);
    EXPECT_FALSE(slots[0]->occupied);
    // Marks the slot as though somebody else had taken it. The soldier who left may free it once
    // only, or he would give away the place of its new holder.
    slots[0]->occupied = true;
    Play(0.2f);
    EXPECT_TRUE(slots[0]->occupied);
}

TEST_F(Combat, LeavesCoverThatThePlayerHasGoneRound) {
    EnemyAI& soldier = Post({.position = kLowWall + kForward * 2.0f, .yaw = 180});
    SendToCover(soldier);
    ASSERT_TRUE(PlayUntil([&] { return soldier.charStats->hasCover; }, 5));
    const CoverSlot outflanked = soldier.attackBehavior->currentCoverPosition;
    // Ten metres beyond the wall, on the side where the soldier shelters, so his slot no longer
    // hides him.
    player().SetPosition(kLowWall + Vec3{3, 0.05f, 10});
    EXPECT_TRUE(PlayUntil([&] { return !outflanked->occupied; }, 30));
}

TEST_F(Combat, AnUnarmedSoldierStillAims) {
    const Object& soldier = Spawn([]() -> Object& {
        Object& built = BuildSoldier({.position = {0, 0, 8}, .yaw = 180, .orders = Orders::Hold});
        // Cleared inside the builder, so Spawn receives a soldier who is already without a weapon
        // in his hands.
        built.GetInTree<AI::weaponmanager>()->HoldWeapon = false;
        return built;
    });
    EXPECT_TRUE(PlayUntil([&] { return soldier.Get<AI::IKHandler>()->lookWeight > 0.9f; }, 5));
}

TEST_F(Combat, WithoutAPlayerOnFootTheyFightTheGunner) {
    // Held separately because the gunner below takes over the same bar after the player has been
    // switched off.
    const Ref<Image> bar = player().Get<PlayerHealth>()->HealthBar;
    // Walks a copy, so that switching objects off cannot disturb the list during the loop.
    for (Object* root : std::vector(RootObjects())) {
        if (root->layer() != Layer::Scenery && root->name() != "Enemy Manager") root->SetActive(false);
    }
    PlayerControl::Instance = nullptr;
    StateManager::Instance = nullptr;
    const PatrolStop post{.position = {0, 0, 12}, .gesture = Gesture::Talk};
    EnemyAI& soldier = Post({.position = post.position, .yaw = 180, .route = {post}});
    // The updates and the search run with no player and both singletons null. They must get
    // through that and leave him on patrol.
    soldier.LessUpdate();
    soldier.LessUpdate();
    soldier.AI_State_Search();
    EXPECT_EQ(soldier.aiStates, State::patrol);

    Object& gunner = Object::Make("Soldie (2)");
    gunner.SetLayer(Layer::PlayerSide);
    gunner.Add<CapsuleShape>(0.5f, 2.4f, kUp * 1.2f);
    gunner.Add<RigidBody>().SetKinematic(true);  // Without one, sight spheres take him for scenery.
    gunner.Add<CharacterStats>().team = 1;
    gunner.Add<PlayerHealth>().HealthBar = bar;
    // Naming him in the mission is what marks him as the machine gunner the soldiers should fight.
    gunner.Add<KillAllEnemies_EnemiesInstantiatingMission>().ifMachineGunner = gunner;
    AttackBehavior::baseOffset = 0;
    ASSERT_TRUE(PlayUntil([&] { return bar->fill() < 1; }, 30));
    // One bullet takes 0.001 from the gunner, a thirtieth of what it costs the player on foot.
    EXPECT_FLOAT_EQ(bar->fill(), 0.999f);
    // A soldier sent out to hunt must have the gunner as his target as soon as he is posted.
    EXPECT_EQ(Post({.position = {0, 0, 30}, .orders = Orders::Hunt}).target, gunner.Get<CharacterStats>());
}

}  // namespace
}  // namespace bw
