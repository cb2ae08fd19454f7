/*
 * Plays the soldier range in its game types and checks how soldiers fight, follow, obey triggers
 * and arrive in waves, and how the menu switches between the types. Each test begins with
 * EnterRange, which stores the type, loads the scene and shields the player. Soldiers come from
 * the scene, from a spawner or from Place. Tests then read the state of the soldier's brain (AIR),
 * his body (CharacterDamage) and the managers directly, mostly after waiting with PlayUntil. The
 * Refs they keep turn empty when a fallen soldier is removed.
 */
#include <algorithm>

#include "content/rig/kit_soldiers.h"
#include "content/rig/soldier_range.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/physics/shapes.h"
#include "engine/platform/display.h"
#include "engine/ui/label.h"
#include "game/fpskit/damage/character_damage.h"
#include "game/fpskit/damage/location_damage.h"
#include "game/fpskit/menu/main_menu.h"
#include "game/fpskit/npcs/air.h"
#include "game/fpskit/npcs/npc_attack.h"
#include "game/fpskit/npcs/npc_registry.h"
#include "game/fpskit/npcs/npc_spawner.h"
#include "game/fpskit/npcs/npc_triggers.h"
#include "game/fpskit/npcs/wave_manager.h"
#include "game/fpskit/npcs/waypoint_group.h"
#include "game/fpskit/pickups/pickups.h"
#include "rig_test.h"

namespace bw {
namespace {

/// The soldier range in one of the menu's game types, with the player out of harm's way.
class KitSoldierTest : public RigTest {
protected:
    // Does nothing in place of the base fixture's set-up. No test may use hub(), weapon() or the
    // soldiers before it has called EnterRange.
    void SetUp() override {}

    // The type is written before the load, because the scene picks its soldiers by it. The hub
    // belongs to the new scene, so the shield is put up after the first step and before two
    // seconds in which shots may fly.
    void EnterRange(int gameType) {
        Preferences::WriteInt(Pref::GameType, gameType);
        Scenes::Load(kSoldierRangeScene);
        Step();
        hub().invulnerable = true;
        Play(2);
    }

    // Collects into a new list, so a caller may kill soldiers while going through it. Empty Refs
    // in the registry are skipped.
    static std::vector<Ref<AIR>> Living(int faction) {
        std::vector<Ref<AIR>> found;
        for (const Ref<AIR>& npc : FindNamed("NPC Manager")->Get<NPCRegistry>()->Npcs) {
            if (npc && npc->factionNum == faction) found.push_back(npc);
        }
        return found;
    }
    // Deals 500 at one stroke, against the 100 hit points that a soldier of the range starts with.
    static void Kill(AIR& soldier) {
        soldier.CharacterDamageComponent->ApplyDamage(500, {}, soldier.object().position() + Vec3{0, 0, 5},
                                                      nullptr, false, false, nullptr, 0);
    }
    /// A soldier made as a scene makes one: awake only once he is whole.
    static Object& Place(const KitSoldierSettings& settings) {
        return Spawn([&]() -> Object& { return BuildKitSoldier(settings); });
    }
    static WaveManager& waves() { return *FindFirst<WaveManager>(); }
    static std::string Shown(const Component& text) { return text.Get<Label>()->text(); }

    /// Taps a button of the pause menu, which is drawn anew in each frame.
    void Choose(std::string_view button) {
        const Ref<Object> found = FindNamed(button);
        // A failed assertion ends only this helper, and the calling test goes on.
        ASSERT_TRUE(found) << button;
        EXPECT_TRUE(hands.Tap(*found)) << button << " is out of reach";
        Step(3);
    }

    // Holds the key for a tenth of a second, so that frames see it down, and then gives two frames
    // to answer the release.
    void PressKey(Key key) {
        Input::Post(KeyEvent{key, true});
        Play(0.1f);
        Input::Post(KeyEvent{key, false});
        Step(2);
    }
};

TEST_F(KitSoldierTest, HostileFactionsShootEachOtherDownWhileFriendsLeaveThePlayerAlone) {
    EnterRange(1);
    ASSERT_EQ(Living(2).size(), 3u);
    ASSERT_EQ(Living(3).size(), 3u);
    // Taken before the shooting starts, so that those who fall and are removed can still be
    // counted.
    const std::vector<Ref<AIR>> squads = [&] {
        std::vector<Ref<AIR>> both = Living(2);
        for (const Ref<AIR>& blue : Living(3)) both.push_back(blue);
        return both;
    }();
    const float shotBefore = weapon().shootStartTime;

    ASSERT_TRUE(PlayUntil([&] { return Living(2).size() + Living(3).size() <= 3; }, 60));
    // The time of the player's last shot is unchanged, so the soldiers brought each other down.
    EXPECT_EQ(weapon().shootStartTime, shotBefore);  // The player never fired.
    int fallen = 0;
    for (const Ref<AIR>& soldier : squads) {
        if (!soldier) {  // Fallen long enough ago to have been taken away.
            ++fallen;
            continue;
        }
        const CharacterDamage& body = *soldier->Get<CharacterDamage>();
        // Still on his feet. The checks below are for bodies that have not been removed yet.
        if (body.hitPoints > 0) continue;
        ++fallen;
        EXPECT_TRUE(body.ragdollActive);
        EXPECT_FALSE(soldier->enabled());
    }
    // Six began and at most three are living, so at least three must be found fallen, removed or
    // not.
    EXPECT_GE(fallen, 3);
    for (const Ref<AIR>& friendly : Living(1)) {
        EXPECT_FALSE(friendly->playerAttacked);
        EXPECT_NE(friendly->target, friendly->playerTransform);
    }
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitSoldierTest, TheLastDeathOfAWaveWarmsUpTheNextEvenWithoutAStartSound) {
    EnterRange(2);
    WaveManager& manager = waves();
    // Without the sound the warm-up must still start and run to its end.
    manager.waveStartFx = nullptr;
    // The second wave names only the first spawner: the other sits it out.
    for (MultiDimensionalInt* wave : {&manager.waves[1]}) {
        // The last entry of both lists belongs to the second spawner. They are shortened together,
        // so that types and counts still match.
        wave->NpcTypes.pop_back();
        wave->NpcCounts.pop_back();
    }
    EXPECT_EQ(Shown(*manager.WaveText), "Wave 1 - Remaining : 3");
    EXPECT_EQ(Living(2).size() + Living(3).size(), 0u);

    ASSERT_TRUE(PlayUntil([&] { return Living(2).size() + Living(3).size() == 3; }, 20));
    EXPECT_EQ(Shown(*manager.WarmupText), "INCOMING WAVE");
    for (const int faction : {2, 3}) {
        for (const Ref<AIR>& soldier : Living(faction)) {
            EXPECT_TRUE(soldier->spawned && soldier->huntPlayer);
            Kill(*soldier);
        }
    }
    Step(2);
    // The last death alone moves the number on, long before the new soldiers appear.
    EXPECT_EQ(manager.waveNumber, 2);
    EXPECT_EQ(manager.NpcsToSpawn, 3);
    EXPECT_EQ(Shown(*manager.WarmupText), "WAVE COMPLETE");
    EXPECT_EQ(Shown(*manager.WaveText), "Wave 2 - Remaining : 3");
    ASSERT_TRUE(PlayUntil([&] { return !Living(2).empty(); }, 20));
    // The pause is three seconds on top of the warm-up, with half a second of slack for the moment
    // at which the soldier was noticed.
    EXPECT_GT(Clock::Now() - manager.startTime, 3 + manager.warmupTime - 0.5f);
    EXPECT_TRUE(manager.NpcSpawners[1]->Npcs.empty());

    // After the last wave comes the first again, also announced as complete.
    ASSERT_TRUE(PlayUntil([&] { return Living(2).size() == 2; }, 10));
    // The wave has three soldiers but only two stand at once, so it takes more than one round of
    // killing. Five rounds are the limit, so that a wave that never ends fails the checks below
    // instead of hanging the test.
    for (int round = 0; round < 5 && manager.waveNumber == 2; ++round) {
        PlayUntil([&] { return !Living(2).empty(); }, 10);
        for (const Ref<AIR>& soldier : Living(2)) Kill(*soldier);
        Step(2);
    }
    EXPECT_EQ(manager.waveNumber, 1);
    EXPECT_EQ(Shown(*manager.WarmupText), "WAVE COMPLETE");
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitSoldierTest, ASoldierWhoNeverAppearsGivesBackHisPlaceAndCountsForHisWave) {
    EnterRange(2);
    WaveManager& manager = waves();
    NPCSpawner& absent = *manager.NpcSpawners[0];
    absent.NPCTemplate = []() -> Object& {
        Object& soldier = KitSoldierTemplate(2)();
        // With a chance of 0 each soldier made here removes himself again. The spawner must free
        // his place, and the wave must count him as killed, or it could never end.
        soldier.Get<AIR>()->randomSpawnChance = 0;
        return soldier;
    };
    // Hunters all fight as faction 2, whatever their uniform.
    ASSERT_TRUE(PlayUntil([&] { return Living(2).size() == 1; }, 20));
    // Leaves time for the second attempt of this spawner, which comes one delay after the first.
    Play(absent.spawnDelay + 0.5f);
    EXPECT_EQ(absent.spawnedNpcAmt, 2);
    EXPECT_TRUE(absent.Npcs.empty());
    // Two of the three soldiers of the wave never appeared, so killing the one from the other
    // spawner completes it.
    EXPECT_EQ(manager.killedNpcs, 2);
    ASSERT_EQ(Living(2).size(), 1u);
    Kill(*Living(2).front());
    Step(2);
    EXPECT_EQ(manager.waveNumber, 2);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitSoldierTest, SetUpsOutOfRangeFallBackInsteadOfFailing) {
    EnterRange(7);  // A game type with no group plays the story.
    EXPECT_TRUE(FindNamed("Story Soldiers"));
    EXPECT_FALSE(FindNamed("Faction War Soldiers"));
    EXPECT_FALSE(FindNamed("Wave Soldiers"));

    // A route without the waypoint that he should begin at: he keeps his post.
    const Vec3 post{-18, 0, -8};  // Out of sight of every foe.
    WaypointGroup& route = BuildKitRoute("Short Route", {{-18, 0, 0}, {-10, 0, 0}});
    Object& lost = Place({.faction = 1, .position = post, .route = route, .firstWaypoint = 5});
    const Vec3 spawnerPlace{10, 0, -14};
    Object& spawnerObject = Object::Make("Spawner");
    spawnerObject.SetPosition(spawnerPlace);
    auto& spawner = spawnerObject.Add<NPCSpawner>();
    spawner.NPCTemplate = KitSoldierTemplate(1);
    spawner.waypointGroup = route;
    // Waypoints are counted from 1, so 0 names none of the two, just as 5 does above. The spawned
    // soldier stays beside his spawner.
    spawner.firstWaypoint = 0;
    // Keeps the spawner to one soldier, whose distance can then be checked without picking him
    // out.
    spawner.maxActiveNpcs = 1;
    Play(4);
    EXPECT_FALSE(lost.Get<AIR>()->curWayPoint);
    EXPECT_LT(Distance(Flat(lost.position()), Flat(post)), 0.6f);
    ASSERT_EQ(spawner.Npcs.size(), 1u);
    EXPECT_LT(Distance(Flat(spawner.Npcs[0]->object().position()), spawnerPlace), 0.6f);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitSoldierTest, TheMenuResumesAtTheSpeedFromBeforeThePauseAndLaysOutItsButtons) {
    Display::SetSize({1920, 1080});
    EnterRange(0);
    // The game is paused first and the menu opened on top of that. A menu that remembered the
    // speed at its opening would resume at 0 and leave the game frozen.
    PressKey(Key::Tab);
    EXPECT_EQ(Clock::Scale(), 0);
    PressKey(Key::F2);
    const MainMenu& menu = *camera().object().parent()->Get<MainMenu>();
    ASSERT_TRUE(menu.enabled());
    // These numbers hold for 1920 by 1080 only: 595.2 is 0.31 of the width, and 81 is 0.075 of the
    // height.
    EXPECT_NEAR(menu.buttonWidthAmt, 595.2f, 0.01f);
    EXPECT_NEAR(menu.buttonHeightAmt, 81, 0.01f);
    EXPECT_EQ(menu.mainButtonSyle.fontSize, 48);
    EXPECT_NEAR(menu.buttonV, 324, 0.01f);
    EXPECT_NEAR(menu.buttonH, 359.8f, 0.01f);

    Choose("Resume Game");
    EXPECT_FALSE(menu.enabled());
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_FALSE(hub().paused);
}

TEST_F(KitSoldierTest, WaveSurvivalFromTheMenuReloadsWithOnlyTheWaveGroup) {
    EnterRange(0);
    EXPECT_TRUE(FindNamed("Story Soldiers"));
    PressKey(Key::F2);
    Choose("Wave Survival");
    Play(3);
    // The button stores the type before it reloads, as EnterRange does, and the scene then builds
    // the wave group alone.
    EXPECT_EQ(Preferences::ReadInt(Pref::GameType), 2);
    EXPECT_FALSE(FindNamed("Story Soldiers"));
    EXPECT_TRUE(FindNamed("Wave Soldiers"));
    EXPECT_TRUE(hub().waveUiObj->activeInScene());

    // Both are raised first, so that the zeros below show that the button resets them and does not
    // merely switch them on.
    hub().UpdateHunger(40);
    hub().UpdateThirst(30);
    PressKey(Key::F2);
    Choose("Hunger and Thirst");
    EXPECT_TRUE(hub().usePlayerHunger && hub().usePlayerThirst);
    EXPECT_EQ(hub().hungerPoints, 0);
    EXPECT_EQ(hub().thirstPoints, 0);
    // The menu is still open after the last choice, so no key is needed before this one.
    Choose("Exit Game");
    EXPECT_EQ(Preferences::ReadInt(Pref::GameType), 0);
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

TEST_F(KitSoldierTest, AFriendAnswersThePlayersFireOnlyOnceHeIsBadlyHurt) {
    EnterRange(0);
    AIR& friendly = *Living(1).front();
    const std::vector<Ref<LocationDamage>> parts = friendly.object().GetAllInTree<LocationDamage>();
    // A part with a multiplier of 1 passes the damage on unchanged, so the health can be worked
    // out from the hits.
    LocationDamage& chest = **std::ranges::find_if(parts, [](const Ref<LocationDamage>& part) {
        return part->damageMultiplier == 1 && !part->headShot;
    });
    const auto hit = [&](float damage) {
        // Names the player as the attacker and his camera as the origin, as a shot of his would.
        chest.ApplyDamage(damage, kForward, camera().object().position(), hub().object(), true, false);
    };
    hit(30);  // Health is judged before the hit: 100, then 70.
    hit(10);
    // Health stands at 60 now, but this hit was judged at 70, which is not yet low enough.
    EXPECT_FALSE(friendly.playerAttacked);
    hit(10);  // 60 before this one.
    EXPECT_TRUE(friendly.playerAttacked && friendly.damaged);
    EXPECT_EQ(friendly.target, friendly.playerTransform);
    EXPECT_FLOAT_EQ(friendly.CharacterDamageComponent->hitPoints, 50);
}

TEST_F(KitSoldierTest, TriggersRevealHiddenSoldiersAndLeadAGuideFromGoalToGoal) {
    EnterRange(0);
    const Vec3 start = position();
    Object& hidden = Place({.faction = 1, .position = start + Vec3{-6, 0, 6}});
    Object& trap = Object::Make("Trap");
    // The trap hides the soldiers on its list once the scene runs and shows them when it is
    // activated.
    trap.Add<MonsterItemTrap>().npcsToTrigger = {hidden};
    Object& ambush = Place({.faction = 1, .position = start + Vec3{6, 0, 6}});
    Object& tripwire = Object::Make("Tripwire");
    tripwire.SetPosition(start);
    // Lies around the player from the start, so he sets it off without moving.
    tripwire.Add<BoxShape>(Vec3{3, 3, 3}).SetTrigger(true);
    tripwire.Add<MonsterTrigger>().npcsToTrigger = {ambush};

    AIR& guide = *Place({.faction = 1, .position = start + Vec3{2, 0, 3}}).Get<AIR>();
    // The guide runs to the first goal, waits there for the player and then leads on to the
    // second.
    const Vec3 goals[] = {start + Vec3{2, 0, 12}, start + Vec3{-4, 0, 16}};
    std::vector<Ref<MoveTrigger>> chain;
    for (int link = 0; link < 2; ++link) {
        Object& volume = Object::Make("Move Trigger");
        // The first volume surrounds the player; the second lies straight ahead of him, two metres
        // short of the first goal, so walking forward is enough to enter it.
        volume.SetPosition(link == 0 ? start : Vec3{start.x, start.y, goals[0].z - 2});
        volume.Add<BoxShape>(Vec3{3, 3, 3}).SetTrigger(true);
        auto& trigger = volume.Add<MoveTrigger>();
        trigger.npcToMove = guide;
        // A child takes its place relative to its parent, so the volume's position is taken off to
        // put the goal where it was meant.
        trigger.movePosition = volume.AddChild("Goal", goals[link] - volume.position());
        // Only the first link may start by itself. The second waits until the first has finished.
        trigger.isStartingTrigger = link == 0;
        trigger.runToGoal = true;
        chain.push_back(trigger);
    }
    // Linked after the loop, because the second trigger does not exist while the first is being
    // set up.
    chain[0]->nextMoveTrigger = chain[1];
    Step();
    EXPECT_FALSE(hidden.activeInScene());
    trap.Get<MonsterItemTrap>()->ActivateObject();
    EXPECT_TRUE(hidden.activeInScene());

    // The player stands in the first trigger from the start: the ambush shows, and the guide sets off.
    Play(1);
    EXPECT_TRUE(ambush.activeInScene());
    EXPECT_FALSE(FindNamed("Tripwire"));
    EXPECT_TRUE(guide.leadPlayer && !guide.followOnUse);
    // Reaching the goal switches a trigger off and wakes the next.
    ASSERT_TRUE(PlayUntil([&] { return !chain[0]->object().active(); }, 10));
    EXPECT_LT(Distance(Flat(guide.object().position()), Flat(goals[0])), guide.pickNextDestDist);
    EXPECT_TRUE(chain[1]->object().active());
    // The player walks into the second volume, which tells the guide that he has been followed.
    ASSERT_TRUE(SteerUntil(
        {0, 1}, [&] { return guide.followed; }, 8));
    ASSERT_TRUE(PlayUntil([&] { return !chain[1]->object().active(); }, 10));
    EXPECT_LT(Distance(Flat(guide.object().position()), Flat(goals[1])), guide.pickNextDestDist);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitSoldierTest, FriendsFollowAtTheUseKeyStayAtTheNextAndRunWhereTheyAreSent) {
    EnterRange(0);
    const std::vector<Ref<AIR>> friends = Living(1);
    ASSERT_EQ(friends.size(), 2u);
    for (const Ref<AIR>& friendly : friends) {
        // The same command works both ways: it makes a soldier follow, and given again it makes
        // him stay.
        friendly->CommandNPC();
        EXPECT_TRUE(friendly->followPlayer);
    }
    // The player backs away by eight metres, far enough that friends who had not followed would
    // fail the distance check.
    ASSERT_TRUE(SteerUntil({0, -1}, [] { return position().z < Range::kStart.z - 8; }));
    Play(3);
    for (const Ref<AIR>& friendly : friends) {
        EXPECT_LT(Distance(Flat(friendly->object().position()), Flat(position())), 5.5f);
    }

    // One stays where he is; the other is sent to a spot, and is the only one to answer.
    Play(0.6f);
    friends[0]->CommandNPC();
    // No longer following, he must be passed over when the registry sends the followers off.
    EXPECT_FALSE(friends[0]->followPlayer);
    const Vec3 stay = friends[0]->object().position();
    const Vec3 spot = position() + Vec3{8, 0, 6};
    FindNamed("NPC Manager")->Get<NPCRegistry>()->MoveFolowingNpcs(spot);
    // An order to a spot ends the following.
    EXPECT_TRUE(friends[1]->orderedMove && !friends[1]->followPlayer);
    EXPECT_FALSE(friends[0]->orderedMove);
    EXPECT_TRUE(friends[1]->vocalFx->playing());
    Play(6);
    EXPECT_LT(Distance(Flat(friends[1]->object().position()), Flat(spot)),
              friends[1]->pickNextDestDist + 0.3f);
    EXPECT_LT(Distance(Flat(friends[0]->object().position()), Flat(stay)), 1);

    // Both under orders again: both go, and one of them answers for the pair.
    friends[0]->CommandNPC();
    Play(2);
    FindNamed("NPC Manager")->Get<NPCRegistry>()->MoveFolowingNpcs(position() + Vec3{-6, 0, 4});
    EXPECT_TRUE(friends[0]->orderedMove && friends[1]->orderedMove);
    // Adds two truth values, so 1 means that exactly one voice is heard.
    EXPECT_EQ(friends[0]->vocalFx->playing() + friends[1]->vocalFx->playing(), 1);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitSoldierTest, ABurstFiresItsCountSpacedByTheFireRateAndStopsWhenTheTargetGoes) {
    EnterRange(0);
    Object& shooter = Place({.faction = 1, .position = position() + Vec3{3, -1, 6}});
    Step(2);
    AIR& brain = *shooter.Get<AIR>();
    NPCAttack& gun = *shooter.Get<NPCAttack>();
    gun.burstShots = 3;
    // Without random extra shots the burst is exactly three long.
    gun.randomShots = 0;
    // Fires once and watches 30 frames. Each new start time counts as a shot, the first being read
    // right after Fire. To lose the target it is cleared after each frame, so that the soldier
    // cannot simply pick it up again.
    const auto burst = [&](bool loseTarget) {
        brain.target = brain.playerTransform;
        brain.lastVisibleTargetPosition = position();
        std::vector<float> shots;
        gun.Fire();
        shots.push_back(gun.shootStartTime);
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            if (loseTarget) brain.target = nullptr;
            if (gun.shootStartTime != shots.back()) shots.push_back(gun.shootStartTime);
        }
        return shots;
    };
    const std::vector<float> shots = burst(false);
    ASSERT_EQ(shots.size(), 3u);
    for (size_t shot = 1; shot < shots.size(); ++shot) EXPECT_GE(shots[shot] - shots[shot - 1], gun.fireRate);
    // The second burst must not begin before the first is over, or shots of both would be counted
    // together.
    EXPECT_TRUE(gun.doneShooting);
    EXPECT_EQ(burst(true).size(), 1u);
}

TEST_F(KitSoldierTest, AFoeWithHisBackToThePlayerMissesHimUntilHeFiresAndThenShootsHim) {
    EnterRange(2);  // Before the first wave the range is empty.
    const Vec3 place = position() + Vec3{-12, -1, 10};
    const Vec3 away = Flat(place - position());
    // Faces along the line from the player to the soldier, which turns his back on the player.
    Object& foe = Place({.faction = 2, .position = place, .yaw = ToEuler(LookAlong(away)).y});
    Play(1.5f);
    const AIR& brain = *foe.Get<AIR>();
    // He has the player as his target all along. What he lacks is having seen or heard him, and
    // that is what keeps him from shooting.
    EXPECT_EQ(brain.target, brain.playerTransform);
    EXPECT_TRUE(brain.playerIsBehind);
    EXPECT_FALSE(brain.targetVisible || brain.heardPlayer);

    HoldFor("Fire", 0.3f);
    Play(0.4f);
    EXPECT_TRUE(brain.heardPlayer);
    EXPECT_TRUE(PlayUntil([&] { return brain.targetVisible; }, 3));
    // The shield from EnterRange is dropped only now, so that a loss of health can come from
    // nothing earlier.
    hub().invulnerable = false;
    EXPECT_TRUE(PlayUntil([] { return hub().hitPoints < 100; }, 8));  // His shots reach the player.
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitSoldierTest, ThePlayersGunBringsAFoeDownAsARagdoll) {
    EnterRange(2);
    Object& foe = Place({.faction = 2, .position = position() + Vec3{0, -1, 7}});
    const CharacterDamage& body = *foe.Get<CharacterDamage>();
    // Lowers the aim a little in each of four frames, from straight ahead down to the foe's body.
    for (int frame = 0; frame < 4; ++frame) {
        hands.Look({0, -0.25f});
        Step();
    }
    // Short bursts until he falls, and six at most, so that bad aim ends in a failed check and not
    // in an endless loop.
    for (int burst = 0; burst < 6 && body.hitPoints > 0; ++burst) HoldFor("Fire", 0.4f);
    EXPECT_LE(body.hitPoints, 0);
    EXPECT_TRUE(body.ragdollActive);
    EXPECT_FALSE(foe.Get<AIR>()->enabled());
    Play(1);
    // A second of falling brings his body parts down from standing height.
    EXPECT_LT(foe.GetInTree<LocationDamage>()->object().position().y, 0.6f);  // He lies on the ground.
    ASSERT_TRUE(body.gunInst) << "his gun falls too";
    EXPECT_EQ(body.gunInst->Get<WeaponPickup>()->weaponNumber, 4);
    EXPECT_LT(body.gunInst->position().y, 0.5f);
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace bw
