/*
 * Puts together the two scenes that come before a level. The loading scene makes the ads manager
 * and a title, over which a language panel leads on to a progress bar. The menu scene makes one
 * canvas whose panels share a handler, a button script and the points, and then links the panels
 * to one another. Much of the order matters, since later steps look up what earlier ones have
 * added.
 */
#include "content/frontend/frontend_scenes.h"

#include "content/frontend/game_settings.h"
#include "content/frontend/menu_kit.h"
#include "content/frontend/menu_set.h"
#include "content/frontend/panels/panels.h"
#include "content/level/level_services.h"
#include "content/sound/sound_bank.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "game/frontend/canvas_panel_handler.h"
#include "game/frontend/fade_canvas.h"
#include "game/frontend/menu_manager2.h"
#include "game/frontend/setting_script.h"
#include "game/level/services/pontal_demo_script.h"
#include "game/level/services/score_points.h"

namespace bw {
namespace {

using namespace Menu;

constexpr float kFirstBarSeconds = 2;
constexpr float kMusicVolume = 0.7f;

// Settings that were left out or are wrong arrive empty, and are handed on as they are.
void BuildAdsManager() {
    const GameSettings settings = GameSettings::Read();
    auto& ads = Object::Make("Ads").Add<PontalDemoScript>();
    ads.istest = settings.adsTestMode;
    ads.BannerId = settings.bannerUnit;
    ads.InterstitialId = settings.interstitialUnit;
    ads.rewardedId = settings.rewardedUnit;
    ads.gameId = settings.videoGame;
}

Object& BuildMusic() {
    auto& music = Object::Make("Music").Add<SoundSource>();
    music.clip = Sounds::Get(Sfx::MenuTheme);
    music.loops = music.playOnEnable = true;
    music.volume = kMusicVolume;
    return music.object();
}

/// Lets every panel find every other.
void LinkChain(const CanvasPanelHandler& panels, Object& levelLoading) {
    // Chain panels start inactive, so the search has to include hidden objects. It finds only what
    // exists already: call this after the last panel is added.
    for (const Ref<FadeCanvas>& link : panels.object().GetAllInTree<FadeCanvas>(Hidden::Include)) {
        link->MainMenu = panels.MainMenuPanel;
        link->LevelSelection = panels.LevelSelection;
        link->WeaponSelection = panels.WeaponSelection;
        link->DifficultySelection = panels.DifficultySelection;
        link->GraphicQualitySelection = panels.GraphicQualitySelection;
        link->LoadingLevel = levelLoading;
    }
}

}  // namespace

void BuildLoadingScene() {
    BuildAdsManager();
    // The title stays while the panel over it fades: the next scene opens with the same picture.
    Object& canvas = Widgets::MakeCanvas("Start");
    AddTitleCard(canvas);

    FadeCanvas& start = AddChainPanel(canvas, "StartPanel", 0);
    start.BeforeLoadingToLoading = true;
    // A chain panel is made hidden and transparent, to be faded in. This one must be there from
    // the first frame, so its fade is disabled before the panel is activated, and its alpha goes
    // straight to 1.
    start.SetEnabled(false);
    start.Get<UiGroup>()->SetAlpha(1);
    start.object().SetActive(true);

    Object& progress = AddProgress(start.object(), kFirstBarSeconds);
    // Hidden before the hook is attached, so that `shown` runs when the bar really appears and not
    // now.
    progress.SetActive(false);
    // The name would be half hidden by the language panel, so it comes with the bar.
    const Ref<Object> logo = canvas.FindChild("Logo");
    logo->SetActive(false);
    progress.Add<MenuHooks>().shown = [logo] { logo->SetActive(true); };
    // The language panel is given the bar as what comes next; showing the bar brings the name back
    // through the hook.
    AddFirstLanguagePanel(start.object()).TextPanel = progress;
    AddProfileNotice(canvas, progress);
}

void BuildMainMenuScene() {
    BuildSoundEffects();
    Object& canvas = Widgets::MakeCanvas("Menu");
    auto& panels = canvas.Add<CanvasPanelHandler>();
    ButtonScript& buttons = BuildButtonScript();
    const MenuSet set = BuildMenuSet(panels);

    // Puts the points on the canvas. The shop panel fetches the same component below, so it must
    // come after this.
    AddMainPanel(panels, buttons, canvas.Add<ScorePoints>());
    AddLanguagePanel(panels);
    AddChapterPanel(panels);
    AddShopPanel(panels, *canvas.Get<ScorePoints>(), set);
    AddDifficultyPanel(panels, buttons);
    AddGraphicsPanel(panels, buttons);
    AddQuestions(canvas, buttons);
    SettingScript& settings = AddSettingsPanel(canvas, buttons);
    AddMenuLoadingPanel(panels);
    // The loading panel is made while the arguments are evaluated, so it is in the tree when the
    // links are set.
    LinkChain(panels, AddLevelLoadingPanel(canvas));

    // The settings switch whatever object stands in this field, and here that is the menu's music.
    settings.BikeSound = BuildMusic();
    settings.AudioListenerObject = set.camera->Add<SoundListener>().object();
}

}  // namespace bw
