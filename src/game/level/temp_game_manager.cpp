/*
 * Sets a shared scene up for the selected level and later hides or shows its HUD. OnCreate resets
 * state left in statics, then looks up the level's settings to switch on the environment and the
 * level's root, place the player, and choose sky, enemy range and view distance. DisableCanvases
 * and EnableCanvases pair the HUD with the freezing of the enemies, while the slow-motion variants
 * touch the HUD alone. Both ways end in ShowHud, which treats each entry by its kind.
 */
#include "game/level/temp_game_manager.h"

#include "engine/audio/audio.h"
#include "engine/physics/shapes.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/scene/clock.h"
#include "engine/ui/canvas.h"
#include "game/common/selected_level.h"
#include "game/common/show.h"
#include "game/fpskit/rig/input_control.h"
#include "game/level/hud_names.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/level/story/tutorial_handling.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {
namespace {

constexpr int kFrameRate = 30;
constexpr int kFirstLevelTurnedStatic = 6;
constexpr float kTurnToStaticDelay = 3;
constexpr int kShortSightedLevel = 5;
constexpr float kShortSight = 55;

// The first matching case wins, so the navigation entry is switched off whole even if it has a
// UiGroup. Other groups stay active and only turn transparent. An entry with input controls also
// stays active, and has its fire flags released on hiding and on showing alike.
void ShowHudObject(Object& entry, bool shown) {
    const Ref<Canvas> canvas = entry.Get<Canvas>();
    if (entry.name() == HudName::Navigation) {
        if (canvas) canvas->SetEnabled(shown);
        entry.SetActive(shown);
    } else if (const Ref<UiGroup> group = entry.Get<UiGroup>()) {
        group->SetAlpha(shown ? 1 : 0);
        if (canvas) canvas->receivesPointer = shown;
    } else if (const Ref<InputControl> input = entry.Get<InputControl>()) {
        input->fireHold = input->firePress = false;
    } else {
        entry.SetActive(shown);
    }
}

}  // namespace

void TempGameManager::OnCreate() {
    Instance = this;
    // Statics outlive a scene, so what the previous level left in them is cleared before anything
    // else is set up.
    CutsceneOver = false;
    Audio::SetVolume(1);
    TutorialHandling::Instance = nullptr;
    Clock::SetTargetFrameRate(kFrameRate);

    const int level = SelectedLevel();
    // With no valid level selected, the set-up stops here: the table lookups below need a level in
    // range.
    if (!IsLevel(level)) return;
    const LevelSetting& setting = SettingOfLevel(level);
    Show(RootOf(setting.environment), true);
    if (level >= kFirstLevelTurnedStatic) {
        Schedule<TempGameManager>(&TempGameManager::TurnToStatic, kTurnToStaticDelay);
    }
    ActivateLevel();
    PlacePlayer(level);
    Atmosphere::Current() = Skybox_According_To_Level.at(setting.sky);
    EnemyAI::ActiveRange = setting.activeRange;
    if (level == kShortSightedLevel && MainCameraObj) MainCameraObj->Get<Camera>()->farPlane = kShortSight;
}

Ref<Object>& TempGameManager::RootOf(Environment environment) {
    // Whatever is neither suburbs nor port falls to Env3.
    return environment == Environment::Suburbs ? Env1 : environment == Environment::Port ? Env2 : Env3;
}

void TempGameManager::ActivateLevel() {
    // Levels count from 1 and the array from 0, so level 5 is entry 4.
    if (IsLevel(SelectedLevel())) Show(Levels.at(SelectedLevel() - 1), true);
}

void TempGameManager::PlacePlayer(int level) {
    if (cameraObj) cameraObj->SetParent(nullptr);
    if (!Control) return;
    // Without a parent, the local position set next is a position in the world.
    Control->SetParent(nullptr);
    Control->SetLocalPosition(Player_Positions_AcordToLevel.at(level - 1));
}

void TempGameManager::DisableCanvases() {
    // The manager found here is kept, and EnableCanvases relies on it to unfreeze the same
    // enemies.
    if (!enemiesManager) enemiesManager = EnemiesManager::Instance;
    if (enemiesManager) enemiesManager->FreezeEnemies();
    ShowHud(false);
}

void TempGameManager::EnableCanvases() {
    if (enemiesManager) enemiesManager->UnFreezeEnemies();
    EnableCanvases_ForSlowMooDogAttack();
}

void TempGameManager::EnableCanvases_ForSlowMooDogAttack() {
    const Ref<SoundEffectsHelper> sounds = SoundEffectsHelper::Instance;
    if (sounds && sounds->HeadShootObj) sounds->HeadShootObj->child(0).SetActive(false);
    ShowHud(true);
}

void TempGameManager::ShowHud(bool shown) {
    for (const Ref<Object>& entry : CanvasesObjs) {
        if (entry) ShowHudObject(*entry, shown);
    }
}

void TempGameManager::TurnToStatic(Object& obj) {
    for (const Ref<MeshShape>& shape : obj.GetAllInTree<MeshShape>()) {
        for (const Ref<Model>& model : shape->object().GetAll<Model>()) model->MakeStatic();
    }
}

}  // namespace bw
