/*
 * Small components that pass state to each other through static flags and preferences.
 * ShowThePanels raises showPanels, which nothing here lowers again, and StagesEnables1 picks the
 * scene to load by it.
 */
#include "game/frontend/dormant/stage_screens.h"

#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "game/common/preference_keys.h"
#include "game/common/show.h"

namespace bw {

void ShowThePanels::OnStart() {
    showPanels = true;
    Preferences::WriteInt(Pref::ShowRateUsPanel, 0);
}

void DisableEnableAccordingToBackButton::OnCreate() {
    // The flag is read once, at creation. BackButtonAccordingToScene clears it at its own
    // creation, so the order in which the two are created decides which value is seen.
    const bool selecting = BackButtonAccordingToScene::EnableSelectLevel;
    if (object().name() != "Canvas") {
        object().SetActive(selecting);
    } else if (selecting) {
        // Outside level selection a "Canvas" is left as it was, not switched on.
        object().SetActive(false);
    }
}

void ActiveAndDisableCanvas::OnStart() {
    Preferences::WriteInt(Pref::Snow, 0);
    Preferences::WriteInt(Pref::Hill, 0);
}

void StagesEnables1::OnCreate() {
    Enable->SetActive(false);
    Disable->SetActive(true);
}

void StagesEnables1::OnStart() {
    if (object().name() == "Snow" || object().name() == "Hill") Preferences::WriteInt(Pref::Menu, 1);
}

void StagesEnables1::LoadLevel() {
    Show(StagesObjects, false);
    Disable->SetActive(false);
    Enable->SetActive(true);
    Scenes::Load(ShowThePanels::showPanels ? "CarSelection" : "Tovial");
}

void EnableStagesScript::OnFrame() {
    EnableScript->Get<StagesEnables1>()->SetEnabled(true);
    EnableScript2->Get<StagesEnables1>()->SetEnabled(true);
}

}  // namespace bw
