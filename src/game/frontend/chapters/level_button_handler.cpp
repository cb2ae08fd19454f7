/*
 * Turns a press of the play button into a stored level and a way out of the carousel's panel.
 * CityLevel_1 checks the centred card and stores its level and scene; ShowInterstitial_Ad then
 * sets the flags by which the panel's FadeCanvas leaves.
 */
#include "game/frontend/chapters/level_button_handler.h"

#include "game/common/selected_level.h"
#include "game/common/show.h"
#include "game/frontend/canvas_panel_handler.h"
#include "game/frontend/chapters/chapters.h"
#include "game/frontend/chapters/stages_selection_with_animation.h"
#include "game/frontend/fade_canvas.h"
#include "game/frontend/menu_feedback.h"

namespace bw {

void LevelButtonHandler::CityLevel_1() {
    Click();
    const int card = StagesSelectionWithAnimation::Counter;
    const int level = card + 1;
    if (!IsLevel(level) || !IsCardUnlocked(card)) return;

    const Preferences::Batch together;
    // From here on card 1 is open even if the tutorial is never completed.
    if (level == kTutorialLevel) Preferences::WriteInt(Pref::SkipTutorial, 1);
    Preferences::WriteInt(Pref::LevelSelected, level);
    Preferences::WriteString(Pref::LevelName, SceneOf(SettingOfLevel(level).environment));
    ShowInterstitial_Ad();
}

void LevelButtonHandler::ShowInterstitial_Ad() {
    FadeCanvas& panel = *CanvasPanelHandler::Instance->LevelSelection->Get<FadeCanvas>();
    const bool skipsShop = SelectedLevelIsAmong({2, 6, 9});
    // Has to be cleared for a level that skips the shop, because FadeCanvas looks at this flag
    // before LevelSelectionToLoading and follows the first one set.
    panel.LevelSelectionToWeaponSelection = !skipsShop;
    if (skipsShop) panel.LevelSelectionToLoading = true;
    panel.StartFadeIn = true;
}

void LevelButtonHandler::DisableLoadingObj() {
    Show(LoadingPanels, false);
}

}  // namespace bw
