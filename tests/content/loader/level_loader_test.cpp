#include "content/loader/level_loader.h"

#include "content/level/guide.h"
#include "content/loader/level_plan.h"
#include "engine/addons/minimap/map.h"
#include "engine/core/strings.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "game/common/selected_level.h"
#include "game/level/objectives/objective_counters.h"
#include "game/player/movement/player_control.h"
#include "game/soldiers/character_stats.h"
#include "support/level_test.h"

namespace bw {
namespace {

using LevelLoader = LevelTest;

// Collects by object name from the tree that holds the plan, in the order of the visit. Hidden
// objects are skipped, and the plan must exist, so a level has to be loaded first.
std::vector<Ref<Object>> Pieces(std::string_view kind) {
    std::vector<Ref<Object>> found;
    FindFirst<LevelPlan>()->object().VisitTree(Hidden::Skip, [&](Object& object) {
        if (object.name() == kind) found.emplace_back(object);
    });
    return found;
}

// Each case loads into the same world as the one before, so this also shows that a refused level
// leaves nothing behind to disturb the next.
TEST_F(LevelLoader, NamesTheLineOfAFaultStoresNothingAndReturnsToTheMenu) {
    const std::string squad = "[[squad]]\nname = 'a'\nsoldiers = [{ at = [0, 30] }]\n";
    // The second text is the start of the expected message after the file name. It is cut short
    // where the rest, such as the full list of kinds, may change.
    const std::pair<std::string, std::string> cases[] = {
        {"cover = [\n{ kind = ]", "5: "},
        {"\npickup = []", "5: unknown key \"pickup\""},
        {"cover = [{ kind = 'crates', at = [0, 0] },\n{ kind = 'crates', at = [9, 0], lenght = 4 }]",
         "5: unknown key \"lenght\""},
        {"cover = [{ at = [0, 0] }]", "4: \"kind\" is missing"},
        {"cover = 'crates'", "4: \"cover\" must be a table"},
        {"cover = [{ kind = 'sofa', at = [0, 0] }]", "4: unknown kind \"sofa\"; there are: sandbags"},
        {"scenery = [{ kind = 'castle', at = [0, 0] }]", "4: unknown kind \"castle\""},
        {"scenery = [{ kind = 'tree', at = [0] }]", "4: \"at\" must be [x, z] or [x, y, z]"},
        {"scenery = [{ kind = 'tree', at = [nan, 0] }]", "4: \"at\" must be within"},
        {"scenery = [{ kind = 'tree', at = [0, 0], size = [-1, 1] }]", "4: the size of a tree"},
        {"scenery = [{ kind = 'tree', at = [0, 0], count = 99999, step = [1, 0] }]",
         "4: \"count\" must be a whole number"},
        {"ally = { at = [50, 0] }", "4: [50, 0] is outside the level's area"},
        {"scenery = [{ kind = 'house', at = [0, 0] }]\nally = { at = [0, 0] }",
         "5: nobody can stand at [0, 0]"},
        {squad + squad, "8: the name \"a\" is taken"},
        {squad + "[[objective]]\nkind = 'kill'\ntext = 'nosuchtext'", "9: there is no text \"nosuchtext\""},
        {squad + "[[objective]]\nkind = 'kill'\nsquads = ['b']", "9: nothing is named \"b\""},
        {"[[objective]]\nkind = 'kill'\ntext = 'ok'", "4: there is nobody to kill"},
        {"story = { briefing = [{ speaker = 'hart' }] }", "4: the briefing of level 3 has 3 lines"},
        {"story = { cutscene = [{ seconds = 2 }] }\ntypo = 1", "5: unknown key \"typo\""},
        {"tutorial = { stealth_attack = 'x' }", "4: only level 1 has the tutorial"},
        {"time_limit = 1.5", "3: \"time_limit\" must be a whole number"},
        {"[[objective]]\nkind = 'chain'\nsteps = [{ kind = 'depot', at = [0, 20], text = 'ok' }]",
         "6: this step needs a player in a tank"},
    };
    const std::string_view untimed = kField.substr(0, kField.find("time_limit"));
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(text);
        Load(3, text.starts_with("time_limit") ? Concat(untimed, text) : Concat(kField, text));
        const std::vector<std::string> errors = TakeErrors();
        // Checked before the error is read, and it ends the test because the next line needs an
        // element.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with("level.toml:" + fault)) << errors[0];
        // The change of scene takes effect over the following frames, not within the load.
        Step(2);
        EXPECT_EQ(Scenes::CurrentName(), "MainMenu");
        EXPECT_TRUE(RootObjects().empty());
        // A refused level must not have touched the saved preferences, such as marking its
        // cutscene as seen or writing points.
        for (const std::string& key :
             {Pref::LevelSkipCutscene(3), std::string(Pref::Points), std::string(Pref::Sound)}) {
            EXPECT_FALSE(Preferences::Has(key)) << key;
        }
    }
}

// The refusals and the loads below differ by one thing each: adding a time limit or a kill
// objective mends the endless level, and moving the dog from level 1 to level 4 mends the other.
TEST_F(LevelLoader, RefusesALevelThatNothingEndsAndTheDogOfTheFirstLevelWithoutItsLesson) {
    const std::string untimed(kField.substr(0, kField.find("time_limit")));
    const std::string squad = "[[squad]]\nsoldiers = [{ at = [0, 30] }]\n";
    const std::pair<std::string, std::string> refused[] = {
        {untimed, "level.toml:1: nothing ends this level"},
        {untimed + "objective = []\n", "level.toml:1: nothing ends this level"},
        {untimed + "cover = [{ kind = 'crates', at = [0, 0] }]\n" + squad, "level.toml:1: nothing ends"},
        {Concat(kField, "dog = true\n"), "level.toml:4: on the first level the dog needs its lesson"},
    };
    for (const auto& [text, fault] : refused) {
        SCOPED_TRACE(text);
        // The dog rule concerns the first level alone, so the texts with a dog go to level 1 here
        // and to level 4 below.
        Load(text.find("dog") != std::string::npos ? 1 : 3, text);
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with(fault)) << errors[0];
    }
    for (const std::string& text :
         {untimed + "time_limit = 60\n", untimed + squad + "[[objective]]\nkind = 'kill'\ntext = 'ok'\n",
          Concat(kField, "dog = true\n")}) {
        SCOPED_TRACE(text);
        Load(text.find("dog") != std::string::npos ? 4 : 3, text);
        EXPECT_TRUE(TakeErrors().empty());
        EXPECT_NE(Scenes::CurrentName(), "MainMenu");
    }
}

TEST_F(LevelLoader, NamesTheFileThatIsMissingOrAtFaultAlsoFarFromThePlayedArea) {
    // Steps first so that the return to the menu has happened, then hands over the first error;
    // at() throws if there was none.
    const auto faultOf = [&] {
        Step(3);
        EXPECT_EQ(Scenes::CurrentName(), "MainMenu");
        return TakeErrors().at(0);
    };
    // Takes the level from its file rather than from a given text, and the test's data has none.
    LoadLevel(3);
    EXPECT_TRUE(faultOf().ends_with("levels/03.toml:1: the file cannot be read"));

    WriteData("environments/industrial/environment.toml",
              "origin = [0, 0]\nambience = 'port'\ndistricts = ['far']");
    // The crate lies 900 from the origin, far beyond the played area, where small things are left
    // out. Its keys must be checked even so, or the typing error would surface only in a level
    // played nearby.
    WriteData("environments/industrial/far.toml",
              "scenery = [\n{ kind = 'crate', at = [900, 0], colour = 1 }]");
    Load(3, std::string(kField));
    EXPECT_TRUE(faultOf().ends_with("industrial/far.toml:2: unknown key \"colour\""));
}

TEST_F(LevelLoader, LaysOutRowsLinesAndGroupsAndLeavesOutSmallThingsFarAway) {
    // The origin is off zero in x and height, so a position that forgot to add it would show in
    // the checks below.
    WriteData("environments/port/environment.toml", R"(origin = [100, 5, 0]
        ambience = "port"
        scenery = [{ kind = "ground", at = [0, 0], size = [100, 100] }]
        [[group]]
        name = "pair"
        scenery = [{ kind = "barrel", at = [0, 2] }, { kind = "lamp-post", at = [0, 0] }])");
    // The two objects at x = 140 differ in size, not in distance, which shows that size decides
    // what is left out.
    Enter(5, Concat(kField, R"(scenery = [
        { kind = "pair", at = [0, 10], face = "east", count = 2, step = [0, 5] },
        { kind = "garden-wall", along = [[-30, 0], [-10, 0], [-10, 8]] },
        { kind = "crate", at = [140, 0] },
        { kind = "church", at = [140, 30] },
        { kind = "logs", at = [0, -2, 20], size = [6, 0.5, 1] }])"));

    const auto barrels = Pieces("barrel");
    ASSERT_EQ(barrels.size(), 2u);
    // Facing east turns the barrel's [0, 2] in the group into 2 along x: 100 + 0 + 2 = 102, with z
    // staying 10. The step is not turned with the group, so the second copy is at z = 10 + 5 = 15.
    EXPECT_TRUE(Near(barrels[0]->position(), {102, 5, 10}));
    EXPECT_TRUE(Near(barrels[1]->position(), {102, 5, 15}));
    // Probes with a small sphere 0.6 above the origin's height of 5, high enough to miss the
    // ground.
    const auto walled = [](float x, float z) { return !Physics::InSphere({100 + x, 5.6f, z}, 0.1f).empty(); };
    // One probe near the start of the first stretch and one near the end of the second show that
    // the wall follows the whole line; the next two lie 1 past its ends.
    EXPECT_TRUE(walled(-29.5f, 0) && walled(-10, 7.5f));
    EXPECT_FALSE(walled(-31, 0) || walled(-10, 9));
    EXPECT_EQ(Pieces("crate").size(), 0u);
    EXPECT_EQ(Pieces("church").size(), 1u);
    EXPECT_EQ(Pieces("logs").size(), 1u) << "below the origin, as afloat, and in the area";
}

// Compares brightness rather than exact colours, so the palette may change as long as buildings
// stay lighter than the ground.
TEST_F(LevelLoader, DrawsTheMapFromWhatStandsThereWithNorthAtTheTop) {
    Enter(5, Concat(kField, "scenery = [{ kind = 'house', at = [20, 25] }]"));
    const MapView& map = *FindFirst<MapView>();
    const auto lightAt = [&](float x, float z) {
        const Bitmap& picture = map.picture->bitmap;
        // The position in the world as a share of the pictured area, from 0 to 1 on both axes.
        const Vec2 share =
            (Vec2{kOrigin.x + x, kOrigin.z + z} - map.pictureArea.min) / map.pictureArea.size();
        // Rows of the picture count from the top while z grows to the north, hence 1 - share.y.
        return picture.at(Round(share.x * picture.width), Round((1 - share.y) * picture.height)).r;
    };
    // The other two places mirror the house's across one axis each, so a map flipped either way
    // would fail. The margin of 30 keeps noise in the ground from deciding.
    EXPECT_GT(lightAt(20, 25), 30 + std::max(lightAt(20, -25), lightAt(-20, 25)));
    // x = 60 is outside the field's area, which is drawn darker than the inside.
    EXPECT_LT(lightAt(60, 0), lightAt(0, 0));
}

TEST_F(LevelLoader, ThePlanFindsAPlaceThatIsWalledIn) {
    // The wall returns to its first corner and so closes a square from 10 to 20. [15, 15] is
    // inside it and [5, 15] outside, so just one of the two places is reported, by its own line.
    Enter(5, Concat(kField, R"(pickups = [{ kind = "health", at = [[15, 15], [5, 15]] }]
        scenery = [{ kind = "garden-wall", along = [[10, 10], [20, 10], [20, 20], [10, 20], [10, 10]] }])"));
    EXPECT_EQ(FindFirst<LevelPlan>()->FindUnreachable(),
              std::vector<std::string>{"level.toml:4: [15, 15] cannot be reached from the start"});
}

// The squads are named in the objective in another order than they are defined, and the far squad
// lists its farther man first, so neither order in the file can pass for the right one.
TEST_F(LevelLoader, AKillObjectiveCountsItsSquadsAndLeadsThroughThemInOrder) {
    Enter(5, Concat(kField, R"(
        squad = [{ name = "near", soldiers = [{ at = [0, 10] }] },
                 { name = "far", soldiers = [{ at = [0, 35] }, { at = [0, 30] }] },
                 { name = "others", soldiers = [{ at = [30, 30] }] }]
        objective = { kind = "kill", text = "objectivekillall", squads = ["far", "near"] })"));
    // Two of the far squad and one of the near; the third squad is not named and does not count.
    EXPECT_EQ(EnemyCount::Instance->Counter, 3);
    const Guide& guide = *FindFirst<Guide>();
    // The far squad comes first as the objective names it, and within it the man at 30 before the
    // one at 35.
    for (const float z : {30.0f, 35.0f, 10.0f}) {
        // The guide moves on to the next living target during a frame, so each death needs a step
        // before the check.
        Step();
        EXPECT_TRUE(Near(guide.object().position(), kOrigin + kForward * z, 0.1f));
        CharacterStats& soldier = *guide.Next()->Get<CharacterStats>();
        if (z == 35) {
            soldier.dead = true;  // As the melee takedown leaves him, with his health.
        } else {
            soldier.health = 0;
        }
    }
    // With the counted soldiers dead there is no next target, although the third squad still
    // lives.
    EXPECT_FALSE(guide.Next());
}

TEST_F(LevelLoader, TheEdgeOfTheAreaStopsThePlayerWithAWarningAndLetsShotsPass) {
    // The player starts 4 short of the northern edge, so walking ahead meets it within the 4
    // seconds allowed.
    Enter(5, "area = [[-40, -40], [40, 40]]\nplayer = { at = [0, 36] }\ntime_limit = 3599");
    hands.Steer({0, 1});
    EXPECT_TRUE(PlayUntil([] { return static_cast<bool>(FindNamed("BoundaryWarning")); }, 4));
    // Keeps pushing for another second, to show that the edge holds and is not merely slow to
    // pass.
    Play(1);
    EXPECT_LT(PlayerControl::Instance->object().position().z, kOrigin.z + 40);
    // The ray starts at z = 30 and runs 50 forward, across the edge at 40. It hits nothing, so the
    // barrier must be left out of such casts.
    EXPECT_FALSE(Physics::CastRay({kOrigin + Vec3{5, 1, 30}, kForward}, 50));
    hands.Steer({0, -1});
    Play(2);
    EXPECT_FALSE(FindNamed("BoundaryWarning"));
}

}  // namespace
}  // namespace bw
