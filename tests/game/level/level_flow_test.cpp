/*
 * Takes levels from set-up through the briefing to a win or a loss, and checks the panels, stored
 * progress, sound volume and touch controls that follow. The mission cases have one soldier and a
 * kill objective, so a single CountOne stands for the kill that completes it. The remaining cases
 * build a bare manager or handler by hand. Wins and losses appear after a delay, so cases wait for
 * them with PlayUntil.
 */
#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/physics/shapes.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "game/common/selected_level.h"
#include "game/fpskit/rig/input_control.h"
#include "game/level/canvas_handler.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/level/hud_names.h"
#include "game/level/objectives/objective_counters.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/level/temp_game_manager.h"
#include "game/player/player_health.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"
#include "pilot/opening.h"
#include "support/level_test.h"

namespace bw {
namespace {

using Handler = GameOverAndCompleteHandler;

class LevelFlow : public LevelTest {
protected:
    const std::string mission = Concat(kField, "squad = { soldiers = { at = [0, 35] } }\n",
                                       "objective = { kind = 'kill', text = 'objectivekillall' }\n");

    static bool Stored(int level) { return Preferences::ReadInt(Pref::LevelCompleted(level)) == 1; }
    // activeInScene also takes the parents into account, so a panel under a hidden parent does not
    // count as shown. The handler's Instance must exist by then.
    static bool Lost() { return Handler::Instance->GameOver->activeInScene(); }
    static bool Won() { return Handler::Instance->GameComplete->activeInScene(); }
};

TEST_F(LevelFlow, SetUpWakesOnlyTheSelectedLevelInItsEnvironmentAndWeather) {
    // Environment and sky are indices from zero, with -1 for none. Levels 0 and 32 lie outside the
    // range and must leave the world as it was assembled.
    struct Case {
        int level, environment, sky;
        float range, farPlane;
    };
    for (const Case& c : {Case{1, 0, 0, 50, 1000},
                          {5, 1, 0, 50, 55},
                          {12, 2, 3, 80, 1000},
                          {0, -1, -1, 7, 1000},
                          {32, -1, -1, 7, 1000}}) {
        SCOPED_TRACE(c.level);
        Restart();
        Preferences::WriteInt(Pref::LevelSelected, c.level);
        // Volume, cutscene flag and range start with values that set-up should not leave in a real
        // level, so the checks below can tell a reset from a lucky default. The range of 7
        // survives where no level is chosen.
        Audio::SetVolume(0);
        TempGameManager::CutsceneOver = true;
        EnemyAI::ActiveRange = 7;
        Assemble([] {
            auto& manager = Object::Make("Manager").Add<TempGameManager>();
            const auto hidden = [&](std::string name) -> Object& {
                Object& object = manager.object().AddChild(std::move(name));
                // Everything starts switched off, so whatever is awake later was woken by the
                // manager.
                object.SetActive(false);
                return object;
            };
            for (int i = 0; i < 3; ++i)
                manager.RootOf(static_cast<Environment>(i)) = hidden(Concat("Env", i));
            for (int i = 0; i < kLevelCount; ++i) {
                manager.Levels[i] = hidden(Concat("Level", i + 1));
                // Each start position carries its level's number as x, so level 12 has to put the
                // player at 12.
                manager.Player_Positions_AcordToLevel[i] = kRight * static_cast<float>(i + 1);
            }
            for (int i = 0; i < 4; ++i)
                manager.Skybox_According_To_Level[i].sky.stars = static_cast<float>(i + 1);
            manager.Control = manager.object().AddChild("Player");
            manager.MainCameraObj = Object::Make("Camera").Add<Camera>().object();
        });

        const TempGameManager& manager = *TempGameManager::Instance;
        std::string awake;
        // Joins the names of the active children in the order they were added. Level 12 must give
        // "Env2Level12", which also proves that the Player object has been switched off; without a
        // real level Player alone is left.
        for (const Object* child : manager.object().children()) awake += child->active() ? child->name() : "";
        EXPECT_EQ(awake, IsLevel(c.level) ? Concat("Env", c.environment, "Level", c.level) : "Player");
        EXPECT_EQ(manager.Control->position().x, IsLevel(c.level) ? c.level : 0);
        EXPECT_EQ(Atmosphere::Current().sky.stars, c.sky + 1);
        EXPECT_EQ(EnemyAI::ActiveRange, c.range);
        EXPECT_EQ(manager.MainCameraObj->Get<Camera>()->farPlane, c.farPlane);
        EXPECT_EQ(Clock::TargetFrameRate(), 30);
        EXPECT_EQ(Audio::Volume(), 1);
        EXPECT_FALSE(TempGameManager::CutsceneOver);
    }
}

TEST_F(LevelFlow, TheSlowBulletHidesTheHudAndAnObjectiveDoneMeanwhileStillCounts) {
    Enter(5, mission);
    TempGameManager& manager = *TempGameManager::Instance;
    Object& navigation = Object::Make(std::string(HudName::Navigation));
    navigation.Add<Canvas>();
    navigation.Add<UiGroup>();
    auto& input = Object::Make("Rig").Add<InputControl>();
    input.fireHold = input.firePress = true;
    // The null entry shows that gaps in the list are passed over. The input object is listed too,
    // yet it has to stay active and merely lose its held buttons.
    manager.CanvasesObjs.insert(manager.CanvasesObjs.end(), {nullptr, navigation, input.object()});

    manager.DisableCanvases();
    EXPECT_FALSE(hands.Find("Fire") || hands.Find("Pause") || navigation.active() || input.fireHold ||
                 input.firePress);
    EXPECT_TRUE(input.object().active());
    // The objective is completed while the HUD is hidden; the win has to come once the canvases
    // are back.
    EnemyCount::Instance->CountOne();
    // This brings the controls back but keeps the enemies frozen; EnableCanvases below is what
    // releases them.
    manager.EnableCanvases_ForSlowMooDogAttack();
    EXPECT_TRUE(hands.Find("Fire") && hands.Find("Pause") && Ui::Shown(navigation));
    EXPECT_TRUE(manager.enemiesManager->EnemyFreezesOrNot);
    manager.EnableCanvases();
    EXPECT_FALSE(manager.enemiesManager->EnemyFreezesOrNot);
    SoundEffectsHelper::Instance->HeadShootEffect();
    EXPECT_TRUE(FindNamed("Skull")) << "the next head shot has its whole banner";
    EXPECT_TRUE(PlayUntil(Won, 3));
}

TEST_F(LevelFlow, AWinIsStoredStandsAndLeadsToTheChapters) {
    Enter(5, mission);
    EnemyCount::Instance->CountOne();
    ASSERT_TRUE(PlayUntil(Won, 3));
    EXPECT_TRUE(Stored(5));
    EXPECT_EQ(Audio::Volume(), 0);
    // Next is missing at the moment of the win and can be tapped after the 1.5 seconds played
    // below.
    EXPECT_FALSE(hands.Find("Fire") || hands.Find("Pause") || hands.Find("Next"));

    // A loss reported after the win, and then a repeated win, must not change the outcome.
    Handler::Instance->GameOverFunc();
    Play(1.5f);
    Handler::Instance->GameCompleteFunc();
    EXPECT_FALSE(Lost());
    Tap("Next");
    EXPECT_EQ(Scenes::CurrentName(), "MainMenu");
}

TEST_F(LevelFlow, ADeathStandsStoresNoWinAndCanBeRetried) {
    Enter(5, mission);
    FindFirst<PlayerHealth>()->Died();
    ASSERT_TRUE(PlayUntil(Lost, 3));
    // The kill comes after the loss. Three seconds, the time a win is allowed elsewhere, then pass
    // without a win shown or stored.
    EnemyCount::Instance->CountOne();
    Play(3);
    EXPECT_FALSE(Won() || Stored(5));

    Tap("Retry");
    EXPECT_FALSE(TempGameManager::CutsceneOver || Lost());
    EXPECT_EQ(Audio::Volume(), 1);
    // A retry plays the opening again, so it is stepped through before the kill can count.
    Opening::ToPlay([this] { Step(); });
    EnemyCount::Instance->CountOne();
    EXPECT_TRUE(PlayUntil(Won, 3));
}

TEST_F(LevelFlow, TheTimeLimitRunsFromTheEndOfTheBriefing) {
    std::string timed = mission;
    // The level text must contain this exact line: if find missed it, replace would throw
    // std::out_of_range.
    timed.replace(timed.find("time_limit = 3599"), std::string_view("time_limit = 3599").size(),
                  "time_limit = 3");
    // Load is used in place of Enter so that the briefing is still to come. The eight seconds
    // played next exceed the limit of 3 and must not count against it.
    Load(5, timed);
    Play(8);
    Opening::ToPlay([this] { Step(); });
    // 2.5 seconds are still inside the limit; one more makes 3.5 and ends the level.
    Play(2.5f);
    EXPECT_FALSE(Lost());
    Play(1);
    EXPECT_TRUE(Lost());
}

TEST_F(LevelFlow, RatingIsOfferedOnSomeLevelsUntilItIsDoneAndOnlyRealLevelsAreMarked) {
    // Level 4 offers the rating while it is undone, 14 has it done already, and 5 does not offer
    // it even undone. Storing reaches up to level 32 and stops before 33.
    for (const auto& [level, rated, offered, stored] : {std::tuple(4, 0, true, true),
                                                        {14, 1, false, true},
                                                        {5, 0, false, true},
                                                        {32, 0, false, true},
                                                        {33, 0, false, false}}) {
        Preferences::WriteInt(Pref::LevelSelected, level);
        Preferences::WriteInt(Pref::UserRateIt, rated);
        auto& handler = Object::Make("Handler").Add<Handler>();
        handler.RateUsPanel = Object::Make("Rate");
        // One step lets the new handler start before it is told of the win.
        Step();
        handler.GameCompleteFunc();
        EXPECT_EQ(handler.RateUsPanel->active(), offered) << level;
        EXPECT_EQ(Stored(level), stored) << level;
    }
}

TEST_F(LevelFlow, TheTestScenesPanelSwitcherShowsTheFirstOfItsFlags) {
    auto& handler = Object::Make("Handler").Add<CanvasHandler>();
    for (Ref<Object>* panel : {&handler.GameOver, &handler.GameComplete, &handler.Quit, &handler.Setting}) {
        (*panel = Object::Make("Panel"))->SetActive(false);
    }
    handler.CanvasesWhichYouWantToDisable = {Object::Make("Hud")};
    // A static flag, left set through both key presses. G must still open Quit alone and leave the
    // Hud in place, while C opens GameComplete and takes the Hud away.
    CanvasHandler::Setting_bool = true;
    Input::Post(KeyEvent{Key::G, true});
    Step();
    EXPECT_TRUE(handler.Quit->active() && !handler.Setting->active() && FindNamed("Hud"));
    Input::Post(KeyEvent{Key::C, true});
    Step();
    EXPECT_TRUE(handler.GameComplete->active() && !handler.GameOver->active() && !FindNamed("Hud"));
}

TEST_F(LevelFlow, OnlyModelsWithAMeshColliderAreTurnedStatic) {
    Object& root = Object::Make("Root");
    const Model& loose = root.Add<Model>();
    const Model& fixed = root.AddChild("Floor").Add<Model>();
    // One triangle is enough, as it is the presence of the mesh shape that decides. The root's own
    // model has none and must stay movable.
    fixed.object().Add<MeshShape>(MakeCollisionMesh({{}, kForward, kRight}, {0, 1, 2}));
    Object::Make("Manager").Add<TempGameManager>().TurnToStatic(root);
    EXPECT_TRUE(fixed.isStatic() && fixed.live());
    EXPECT_FALSE(loose.isStatic());
}

}  // namespace
}  // namespace bw
