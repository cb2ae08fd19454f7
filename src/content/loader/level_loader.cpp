/*
 * Connects scenes to level files. Each environment's scene, when loaded, looks up the selected
 * level, builds it from its file and hands the result to a game manager. LoadLevel is the way in
 * for a particular level: it records the number, and perhaps another source for its text, in a
 * shared service and the preferences before loading the scene. Faults caught while the scene is
 * built are logged and lead back to the main menu.
 */
#include "content/loader/level_loader.h"

#include "content/level/level_services.h"
#include "content/loader/topics/topics.h"
#include "content/scenery/skies.h"
#include "engine/core/log.h"
#include "engine/navigation/navigation.h"
#include "engine/platform/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/common/selected_level.h"
#include "game/level/services/getting_all_the_audioclips.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/level/temp_game_manager.h"
#include "game/soldiers/enemies_manager.h"

namespace bw {
namespace {

constexpr float kNavigationMargin = 2;
/// The navigation mesh covers these heights above the origin.
constexpr float kLowestFloor = -12, kHighestFloor = 30;
constexpr float kBackdropDistance = 700;

// Passes a replacement source from LoadLevel to OpenLevel across the loading of the scene. It
// stays set until the next LoadLevel, which clears it if given no source.
struct StandIn final : Service {
    int level = 0;
    std::optional<LevelSource> source;
};

Value OpenLevel(int number) {
    const StandIn& standIn = Use<StandIn>();
    // The replacement counts only for the level it was given for; any other number reads its own
    // file.
    const LevelSource source =
        standIn.level == number && standIn.source ? *standIn.source : LevelSource{LevelPath(number)};
    // Text held in memory is parsed directly, and the path then serves only in messages. Without
    // text, the path is the file to read.
    return source.text ? Value::Parse(*source.text, source.path) : Value::Read(source.path);
}

void BakeNavigation(const LevelBuild& level) {
    const Rect extent = level.plan.area.Extent(kNavigationMargin);
    const float ground = level.environment.origin.y;
    BakeSettings settings = level.navigation;
    // The extent is flat, so its y is the world's z. With the origin at a height of 5, the mesh
    // covers heights from -7 to 35.
    settings.bounds = {{extent.min.x, ground + kLowestFloor, extent.min.y},
                       {extent.max.x, ground + kHighestFloor, extent.max.y}};
    Navigation::Bake(settings);
}

/// Made last, so that the player and the services are awake when it wakes the environment and the level.
void AddManager(const LevelBuild& level) {
    auto& manager = Object::Make("GameManager").Add<TempGameManager>();
    manager.RootOf(SettingOfLevel(level.number).environment) = level.environmentRoot;
    // Levels count from 1 and the manager's slots from 0, so level 3 goes into slot 2.
    manager.Levels.at(level.number - 1) = level.root;
    level.environmentRoot->SetActive(false);
    level.root.SetActive(false);

    manager.Control = level.player.root;
    manager.Player_Positions_AcordToLevel.at(level.number - 1) = level.player.root->position();
    manager.cameraObj = level.player.cameraRig;
    manager.MainCameraObj = manager.CamObj = level.player.camera;
    manager.CanvasesObjs = level.hud;
    // Added to the manager's own list, so level.hud stays without the touch controls.
    manager.CanvasesObjs.push_back(level.player.controls);
    manager.enemiesManager = FindFirst<EnemiesManager>();
    for (size_t sky = 0; sky < manager.Skybox_According_To_Level.size(); ++sky) {
        // The reference is bound to the element in the manager, so the distance set next changes
        // the stored atmosphere and not a temporary one. The slot's index is also the Sky value.
        Atmosphere& atmosphere = manager.Skybox_According_To_Level.at(sky) =
            AtmosphereOf(static_cast<Sky>(sky));
        atmosphere.backdropDistance = kBackdropDistance;
    }
}

// The order matters. Topics fill the level and queue steps, the bake needs their geometry and
// area, and the queued steps need the mesh. Those steps hold a pointer to `level`, a local, so
// they must run before it goes out of scope.
void BuildLevel(int number) {
    const Value file = OpenLevel(number);
    LevelBuild level(number);
    level.sounds = BuildLevelServices();
    level.sounds->Get<GettingAllTheAudioclips>()->SetStepOrder(1);  // It must find the level's sounds too.
    Topics::BuildAll(level, file);
    BakeNavigation(level);
    level.RunLaterSteps();
    // Comes after the later steps, since these may still read keys from the file.
    file.RejectUnknownKeys();
    AddManager(level);
}

void BuildSelectedLevel(Environment environment) {
    try {
        const int number = SelectedLevel();
        // The scene fixes the environment while the level number is chosen separately, so the two
        // are checked against each other before anything is built.
        if (!IsLevel(number) || SettingOfLevel(number).environment != environment) {
            throw std::runtime_error(Concat("there is no level ", number, " in ", SceneOf(environment)));
        }
        Assemble([number] { BuildLevel(number); });
    } catch (const std::exception& fault) {
        Log::Error(fault.what());
        // A DataError from the level or environment file is a std::exception too, so a mistake in
        // a file ends here with its file and line in the log.
        Scenes::Load("MainMenu");
    }
}

}  // namespace

std::string LevelPath(int number) {
    // Level 7 gives levels/07.toml and level 12 gives levels/12.toml.
    return Resources::PathOf(Concat("levels/", number < 10 ? "0" : "", number, ".toml"));
}

void AddLevelScenes() {
    for (const Environment environment : {Environment::Suburbs, Environment::Port, Environment::Industrial}) {
        // Only registers a builder; no level is read until the scene loads. The environment is
        // captured by value because the loop variable is gone by then.
        Scenes::Add({std::string(SceneOf(environment)), [environment] { BuildSelectedLevel(environment); }});
    }
}

void LoadLevel(int number, std::optional<LevelSource> source) {
    const std::string_view scene = SceneOf(SettingOfLevel(number).environment);
    // Both fields are set before the scene loads, because OpenLevel reads them while building.
    // They are set together so that an old source cannot be paired with a new number.
    Use<StandIn>().level = number;
    Use<StandIn>().source = std::move(source);
    Preferences::WriteInt(Pref::LevelSelected, number);
    Preferences::WriteString(Pref::LevelName, scene);
    Scenes::Load(scene);
}

}  // namespace bw
