/*
 * Writes small level files for the first-person player, plays them with simulated hands, and
 * checks what the loader built and how it behaves. Load stops at the briefing, from which
 * Opening::ToPlay steps on into play, while Enter is used where the test begins in play. From
 * there the tests steer, deal damage and wait with PlayUntil for a state to come about. Loader
 * errors collect until TakeErrors fetches them, so many tests end by asking that there are none.
 */
#include "content/loader/level_plan.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/fpskit/damage/character_damage.h"
#include "game/fpskit/damage/explosive_object.h"
#include "game/fpskit/npcs/air.h"
#include "game/fpskit/npcs/npc_spawner.h"
#include "game/fpskit/npcs/wave_manager.h"
#include "game/fpskit/npcs/waypoint_group.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fades.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/world/carriers.h"
#include "game/fpskit/world/climbing.h"
#include "game/fpskit/world/water_zone.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/level/objectives/model_destroy.h"
#include "game/level/objectives/point_collision.h"
#include "pilot/opening.h"
#include "support/level_test.h"

namespace bw {
namespace {

using FirstPersonLevel = LevelTest;

// These three lines end with a line break, so a test can add its own keys directly. They must come
// before any table header, because in TOML the keys after a header belong to that table.
constexpr std::string_view kRigField =
    "area = [[-40, -40], [40, 40]]\nplayer = { kind = \"first-person\", at = [0, -30] }\ntime_limit = 3599\n";

TEST_F(FirstPersonLevel, TheRigWalksToAPointAndADrumBlowsUpTheTankerThatComesNext) {
    // The rig starts at z -30 and the first point is 6 units ahead of it. The drum stands 4 units
    // from the tanker, near enough for its blast. The third step keeps the wreck of the tanker
    // from ending the chain.
    Enter(21, Concat(kRigField, R"(
        explosives = [{ kind = "drum", at = [4, 0], name = "drum" }, { kind = "mine", at = [-20, 0] }]
        [[objective]]
        kind = "chain"
        steps = [{ kind = "reach", at = [0, -24], text = "objectivegate" },
                 { kind = "tanker", at = [8, 0], face = "north", text = "objectivecoaltanker" },
                 { kind = "reach", at = [0, 30], text = "objectivegate" }])"));
    ASSERT_TRUE(FPSPlayer::Instance);
    EXPECT_TRUE(CameraControl::Main());
    // The steering holds until the next call, so it is set back to nothing once the point is
    // reached.
    hands.Steer({0, 1});
    ASSERT_TRUE(PlayUntil([] { return PointsCollection::Index >= 1; }, 6)) << "he walks to the first point";
    hands.Steer({});
    Play(0.5f);

    const Ref<ModelDestroy> tanker = FindFirst<ModelDestroy>();
    ASSERT_TRUE(tanker);
    // Only the drum's side is damaged directly; the tanker has to be wrecked by what follows from
    // it.
    FindFirst<ExplosiveObject>()->ApplyDamage(500);
    EXPECT_TRUE(PlayUntil([] { return PointsCollection::Index >= 2; }, 3)) << "the blast wrecks the tanker";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(FirstPersonLevel, LaddersWaterAndLiftsStandWhereTheFileSaysAndOnlyForTheRig) {
    Enter(21, Concat(kRigField, R"(
        ladders = [{ at = [10, 10], face = "south", height = 4 }]
        water = [{ at = [-10, 0, 10], size = [6, 0, 8], depth = 3 }]
        lifts = [{ at = [10, -10], height = 5 }])"));
    ASSERT_TRUE(FindFirst<Ladder>());
    const Ref<WaterZone> water = FindFirst<WaterZone>();
    ASSERT_TRUE(water);
    // The water's position is its bottom, so a depth of 3 puts the surface 3 above the origin.
    EXPECT_NEAR(water->Get<Collider>()->bounds().max.y, kOrigin.y + 3, 0.05f);
    const Ref<MovingElevator> lift = FindFirst<MovingElevator>();
    ASSERT_TRUE(lift);
    EXPECT_TRUE(Near(Flat(lift->object().position()), Flat(kOrigin + Vec3{10, 0, -10}), 0.05f));
    EXPECT_TRUE(TakeErrors().empty());

    Load(21,
         "area = [[-40, -40], [40, 40]]\nplayer = { at = [0, -30] }\nlifts = [{ at = [1, 1], height = 5 }]");
    // The same key that loaded cleanly for the rig is refused for a player without a kind.
    EXPECT_EQ(TakeErrors().size(), 1u) << "a player on foot rides no lift";
}

TEST_F(FirstPersonLevel, ThePlanReachesWhatALadderOrALiftLeadsUpTo) {
    // Three platforms of height 4 each carry a soldier. The left one has a ladder and the right
    // one a lift, so only the soldier in the middle is out of reach.
    Enter(21, Concat(kRigField, R"(
        scenery = [{ kind = "platform", at = [[-20, 10], [0, 10], [20, 10]], size = [6, 4, 6] }]
        ladders = [{ at = [-20, 7], face = "north", height = 4 }]
        lifts = [{ at = [20, 5.6], height = 4 }]
        kit_soldiers = [{ at = [[-20, 4, 11], [0, 4, 11], [20, 4, 11]], face = "south" }])"));
    EXPECT_EQ(FindFirst<LevelPlan>()->FindUnreachable(),
              std::vector<std::string>{"level.toml:8: [0, 11] cannot be reached from the start"});
}

TEST_F(FirstPersonLevel, TheBriefingHidesTheRigsControlsAndHisDeathBeginsTheLevelAgain) {
    // Load is needed here, because the Fire button must be looked for before play begins.
    Load(21, std::string(kRigField));
    EXPECT_FALSE(hands.Find("Fire")) << "during the briefing";
    Opening::ToPlay([this] { Step(); });
    EXPECT_TRUE(hands.Find("Fire"));

    const Ref<FPSPlayer> first = FPSPlayer::Instance;
    // One point more than the maximum kills him whatever health he has.
    first->ApplyDamage(first->maximumHitPoints + 1);
    // The reference turns false when the old rig is gone. Together with a new Instance that proves
    // the level was built again, not that the same rig got up.
    ASSERT_TRUE(PlayUntil([&] { return !first && FPSPlayer::Instance; }, 10));
    EXPECT_EQ(GameOverAndCompleteHandler::Instance->ending(), GameOverAndCompleteHandler::Ending::None)
        << "no game over";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(FirstPersonLevel, ALevelOnceWonStaysWonThoughTheRigFallsJustBeforeOrAfter) {
    using Ending = GameOverAndCompleteHandler::Ending;
    for (const bool fallsFirst : {true, false}) {
        SCOPED_TRACE(fallsFirst);
        // The point lies far ahead and is never walked to; the test calls the handler itself, so
        // it decides whether the fall or the win comes first.
        Enter(21, Concat(kRigField, R"(
            [[objective]]
            kind = "chain"
            steps = [{ kind = "reach", at = [0, 20], text = "objectivegate" }])"));
        Play(3);  // The level's own fade from black is over.
        const Ref<FPSPlayer> rig = FPSPlayer::Instance;
        GameOverAndCompleteHandler& handler = *GameOverAndCompleteHandler::Instance;
        // The level's end comes a moment after its last step: a shot may fell him in between, or just after.
        if (fallsFirst) rig->ApplyDamage(rig->maximumHitPoints + 1);
        handler.GameCompleteFunc();
        if (!fallsFirst) rig->ApplyDamage(rig->maximumHitPoints + 1);
        // The fade may be switched off at this moment, so hidden objects must be searched too.
        const Ref<LevelLoadFade> fade = FindFirst<LevelLoadFade>(Hidden::Include);
        ASSERT_TRUE(fade);
        Play(0.5f);
        EXPECT_EQ(fade->object().activeInScene(), fallsFirst) << "the screen darkens only for a fall before";
        // The wait gives a restart that the fall had set going the time to happen. A rig that is
        // still the same object afterwards shows that the win called it off.
        Play(6);
        ASSERT_TRUE(rig) << "the level did not begin again";
        EXPECT_EQ(handler.ending(), Ending::Won);
        EXPECT_FALSE(fade->object().activeInScene()) << "nothing darkens the panel";
        EXPECT_TRUE(TakeErrors().empty());
    }
}

TEST_F(FirstPersonLevel, ShowsOnlyTheControlsThatItsFileCallsForBeyondThoseOfEveryFight) {
    // With no controls in the file none of these may exist, and with all four named every one
    // must. The single entry for leaning brings two buttons, one to each side.
    const char* kExtras[] = {"Prone", "Lean Left", "Lean Right", "Fire Mode", "Toggle Camera"};
    for (const bool asked : {false, true}) {
        const std::string controls =
            asked ? ", controls = ['prone', 'lean', 'fire-mode', 'third-person']" : "";
        Enter(21,
              "area = [[-40, -40], [40, 40]]\ntime_limit = 3599\nplayer = { kind = 'first-person', at = [0, "
              "-30]" +
                  controls + " }\n");
        for (const char* every : {"Fire", "Reload", "Jump", "Zoom", "Use", "Select Next Weapon"})
            EXPECT_TRUE(hands.Find(every)) << every;
        for (const char* extra : kExtras) EXPECT_EQ(static_cast<bool>(hands.Find(extra)), asked) << extra;
    }
}

TEST_F(FirstPersonLevel, AReadoutsPlateAndIconGoWithItsText) {
    Enter(21, std::string(kRigField));
    const Ref<Object> panel = FindNamed("HealthPanel");
    ASSERT_TRUE(panel);
    FPSPlayer& hub = *FPSPlayer::Instance;
    // Hiding comes first and showing second, so the plate and the icon are seen to follow in both
    // directions.
    for (const bool shown : {false, true}) {
        hub.healthUiObj->SetActive(shown);
        Step();
        EXPECT_EQ(panel->Get<Image>()->enabled(), shown);
        EXPECT_EQ(panel->FindChild("Icon")->active(), shown);
    }
}

TEST_F(FirstPersonLevel, KitSoldiersStandOrPatrolAndASpawnerWaitsForThePlayerInItsBox) {
    // The first entry has two positions and so makes two soldiers, which with the patrol makes
    // three. The spawner's box reaches from z -28 to -24, just ahead of the rig's start at -30.
    Load(21, Concat(kRigField, R"(
        kit_soldiers = [{ at = [[-6, 10], [6, 10]], face = "south" },
                        { faction = 3, at = [0, 20], patrol = [[0, 20], [10, 20], [10, 30]] }]
        kit_spawners = [{ at = [0, 30], count = 3, alive = 2, every = 1, when = { at = [0, -26], size = [8, 0, 4] } }]
    )"));
    Opening::ToPlay([this] { Step(); });
    std::vector<Ref<AIR>> soldiers = FindAll<AIR>();
    ASSERT_EQ(soldiers.size(), 3u);
    // The order in which soldiers are found is not relied on. Sorted by faction they are 2, 2 and
    // 3, so the last is the one on patrol.
    std::ranges::sort(soldiers, {}, [](const Ref<AIR>& brain) { return brain->factionNum; });
    EXPECT_EQ(soldiers[0]->factionNum, 2) << "hostile unless the file says otherwise";
    EXPECT_TRUE(soldiers[0]->standWatch);
    EXPECT_EQ(soldiers[2]->factionNum, 3);
    ASSERT_TRUE(soldiers[2]->waypointGroup);
    EXPECT_FALSE(soldiers[2]->standWatch);

    // Hidden objects are included, as the spawner may be switched off while it waits for the
    // player.
    const Ref<NPCSpawner> spawner = FindFirst<NPCSpawner>(Hidden::Include);
    ASSERT_TRUE(spawner);
    Play(3);
    EXPECT_EQ(spawner->spawnedNpcAmt, 0) << "nobody comes before the player walks into the box";
    hands.Steer({0, 1});
    ASSERT_TRUE(PlayUntil([&] { return spawner->spawnedNpcAmt > 0; }, 6));
    hands.Steer({});
    // At one soldier a second, 4 seconds would be enough for the third, so it is the limit of two
    // alive that holds him back.
    Play(4);
    EXPECT_EQ(spawner->spawnedNpcAmt, 2) << "no more than two alive at once";
    EXPECT_TRUE(spawner->Npcs.front()->huntPlayer) << "spawned soldiers come for the player";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(FirstPersonLevel, KitWavesLoadNamedSpawnersAndTheLastDeathOfAWaveBeginsTheNext) {
    // The gate's first wave is its own count and faction; in the second it sends men of faction 3 while the
    // yard sits it out.
    Load(21, Concat(kRigField, R"(
        kit_spawners = [{ name = "gate", at = [-10, 20], count = 1, alive = 1, every = 1 },
                        { name = "yard", at = [10, 20], faction = 3, count = 3, every = 1 }]
        [kit_waves]
        spawners = ["gate", "yard"]
        warmup = 2
        waves = [[{}, { count = 1 }], [{ count = 2, faction = 3 }, { count = 0 }]]
    )"));
    const Ref<WaveManager> manager = FindFirst<WaveManager>(Hidden::Include);
    ASSERT_TRUE(manager);
    ASSERT_EQ(manager->NpcSpawners.size(), 2u);
    const Ref<NPCSpawner> gate = manager->NpcSpawners[0], yard = manager->NpcSpawners[1];
    EXPECT_FALSE(manager->WaveText->object().activeInScene()) << "during the briefing";
    // This is longer than the warm-up of 2, so a countdown that ran during the briefing would have
    // sent soldiers by now.
    Play(3);
    EXPECT_EQ(gate->spawnedNpcAmt + yard->spawnedNpcAmt, 0) << "nobody comes during the briefing";

    Opening::ToPlay([this] { Step(); });
    // If the soldiers killed the rig, the level would begin again and the manager would be lost.
    FPSPlayer::Instance->invulnerable = true;
    Step(2);
    const auto shown = [](const Component& text) { return text.Get<Label>()->text(); };
    EXPECT_EQ(shown(*manager->WaveText), "Wave 1 - Remaining : 2");
    EXPECT_EQ(shown(*manager->WarmupText), "Warmup Time : 2");
    ASSERT_TRUE(PlayUntil([&] { return gate->Npcs.size() + yard->Npcs.size() == 2; }, 6));
    EXPECT_EQ(shown(*manager->WarmupText), "INCOMING WAVE");
    // The gate names no faction and gets 2, while the yard's men have the 3 from the file.
    EXPECT_EQ(gate->Npcs.front()->factionNum, 2);
    EXPECT_EQ(yard->Npcs.front()->factionNum, 3);

    // The spawner must have a living soldier, since its first one is taken. The blow of 500 goes
    // through the same component as other damage and comes from a place 5 units away.
    const auto kill = [](NPCSpawner& spawner) {
        AIR& soldier = *spawner.Npcs.front();
        soldier.CharacterDamageComponent->ApplyDamage(500, {}, soldier.object().position() + Vec3{0, 0, 5},
                                                      nullptr, false, false, nullptr, 0);
    };
    kill(*gate);
    Step(2);
    EXPECT_EQ(shown(*manager->WaveText), "Wave 1 - Remaining : 1");
    kill(*yard);
    Step(2);
    // The number moves on as soon as the last man falls, and the labels already speak of wave 2
    // before its warm-up is over.
    EXPECT_EQ(manager->waveNumber, 2);
    EXPECT_EQ(shown(*manager->WarmupText), "WAVE COMPLETE");
    EXPECT_EQ(shown(*manager->WaveText), "Wave 2 - Remaining : 2");

    // Wave 2 comes after its "WAVE COMPLETE" and warm-up, one man at a time as the gate's `alive` says.
    ASSERT_TRUE(PlayUntil([&] { return !gate->Npcs.empty(); }, 8));
    EXPECT_EQ(gate->Npcs.front()->factionNum, 3);
    // Two seconds would be time for the second man at one a second, but the gate may have only one
    // alive.
    Play(2);
    EXPECT_EQ(gate->Npcs.size(), 1u);
    // The yard sent a man in wave 1, so the count of 0 shows that it starts again with each wave.
    EXPECT_EQ(yard->spawnedNpcAmt, 0);
    for (int man = 0; man < 2; ++man) {
        // The second man comes only after the first is dead, so each turn waits for a soldier
        // before it kills one.
        ASSERT_TRUE(PlayUntil([&] { return !gate->Npcs.empty(); }, 4));
        kill(*gate);
        Step(2);
    }
    EXPECT_EQ(manager->waveNumber, 1) << "after the last wave comes the first";
    EXPECT_EQ(shown(*manager->WarmupText), "WAVE COMPLETE");
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(FirstPersonLevel, KitWavesWithABoxWaitForThePlayerAndThenCountDown) {
    Enter(21, Concat(kRigField, R"(
        kit_spawners = { name = "gate", at = [0, 20], count = 1 }
        kit_waves = { spawners = "gate", warmup = 3, waves = {}, when = { at = [0, -26], size = [8, 0, 4] } })"));
    const Ref<WaveManager> manager = FindFirst<WaveManager>(Hidden::Include);
    ASSERT_TRUE(manager);
    FPSPlayer::Instance->invulnerable = true;
    Play(2);
    // Until the player enters the box the manager itself is inactive, so neither its countdown nor
    // its labels run.
    EXPECT_FALSE(manager->object().activeInScene());
    EXPECT_FALSE(manager->WaveText->object().activeInScene());
    hands.Steer({0, 1});
    ASSERT_TRUE(PlayUntil([&] { return manager->object().activeInScene(); }, 6));
    hands.Steer({});
    EXPECT_TRUE(manager->WarmupText->object().activeInScene());
    Play(1.6f);
    // The countdown began at 3 when the box was entered, so 1.6 seconds later 1.4 are left, which
    // the label shows as 1.
    EXPECT_NEAR(manager->countDown, 1.4f, 0.2f);
    EXPECT_EQ(manager->WarmupText->Get<Label>()->text(), "Warmup Time : 1");
    ASSERT_TRUE(PlayUntil([&] { return !manager->NpcSpawners[0]->Npcs.empty(); }, 3));
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(FirstPersonLevel, KitSoldiersAreRefusedWithAClearErrorWhereTheyCannotServe) {
    // The line comes before the header of kit_waves in each file below, or it would be read as a
    // key of that table.
    constexpr std::string_view kSpawner = "kit_spawners = [{ at = [0, 9], name = \"gate\", count = 2 }]\n";
    // Each file has one thing wrong and the fragment of the message that must name it. The rest
    // has to be valid, or another error could come first: the spawner named twice, for example,
    // still gets two entries in its wave, so that their number is not what is refused.
    const std::pair<std::string, std::string_view> cases[] = {
        {"area = [[-40, -40], [40, 40]]\nplayer = { at = [0, -30] }\nkit_soldiers = [{ at = [0, 0] }]",
         "first-person player only"},
        {Concat(kRigField, "kit_soldiers = [{ at = [0, 0], faction = 4 }]"), "faction"},
        {Concat(kRigField, "kit_soldiers = [{ at = [0, 0], patrol = [[0, 0]] }]"), "two points"},
        {Concat(kRigField, "kit_spawners = [{ at = [0, 0] }]"), "count"},
        {"area = [[-40, -40], [40, 40]]\nplayer = { at = [0, -30] }\n[kit_waves]\nspawners = \"gate\"",
         "first-person player only"},
        {Concat(kRigField, kSpawner, "[kit_waves]\nspawners = \"yard\"\nwaves = [{ count = 1 }]"),
         "nothing is named"},
        {Concat(kRigField, kSpawner, "kit_soldiers = [{ at = [0, 9], name = \"man\" }]\n",
                "[kit_waves]\nspawners = \"man\"\nwaves = [{ count = 1 }]"),
         "not one of the kit_spawners"},
        {Concat(kRigField, kSpawner, "[kit_waves]\nspawners = [\"gate\", \"gate\"]\nwaves = [[{}, {}]]"),
         "named twice"},
        {Concat(kRigField, kSpawner, "[kit_waves]\nspawners = \"gate\"\nwaves = [[{}, {}]]"),
         "one entry for each of its 1 spawners, not 2"},
        {Concat(kRigField, kSpawner, "[kit_waves]\nspawners = \"gate\"\nwaves = [{ count = 0 }]"),
         "needs a soldier"},
        {Concat(kRigField, kSpawner, "[kit_waves]\nspawners = \"gate\""), "\"waves\" is missing"},
        {Concat(kRigField, kSpawner, "[kit_waves]\nspawners = \"gate\"\nwaves = [{ alive = 13 }]"),
         "from 1 to 12"},
    };
    for (const auto& [file, error] : cases) {
        Load(21, file);
        // The errors are fetched after every file, so the count belongs to that file alone.
        // Exactly one is asked for, so a mistake may not set off a string of further messages.
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << file;
        EXPECT_NE(errors.front().find(error), std::string::npos) << errors.front();
    }
}

}  // namespace
}  // namespace bw
