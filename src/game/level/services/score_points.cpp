/*
 * Keeps the points balance in the preferences and copies it to up to two labels. An ad's reward
 * goes through GivePoints, which stores the new sum before ShowBalance reads it back, then shows
 * the reward panel for a second. RewardedPoints hides the banners whenever its object is enabled,
 * and switches that object off again 1.2 seconds later.
 */
#include "game/level/services/score_points.h"

#include "engine/addons/tweens/tween.h"
#include "engine/platform/preferences.h"
#include "engine/ui/label.h"
#include "game/common/preference_keys.h"
#include "game/common/show.h"
#include "game/level/services/pontal_demo_script.h"

namespace bw {
namespace {

constexpr float kStartingPoints = 200;
constexpr float kRewardPoints = 200;
constexpr float kRewardPanelSeconds = 1;
constexpr float kRewardBannerSeconds = 1.2f;

}  // namespace

void ScorePoints::OnStart() {
    Instance = this;
    // A balance that reads as 0 becomes 200 at every start, also one that was spent down to 0.
    if (Preferences::ReadFloat(Pref::Points) == 0) Preferences::WriteFloat(Pref::Points, kStartingPoints);
    ShowBalance();
}

void ScorePoints::ShowBalance() {
    for (const Ref<Label>& label : {PointsText, MainMenuPointText}) {
        if (label) label->SetText(ToText(Preferences::ReadFloat(Pref::Points)));
    }
}

void ScorePoints::GivePoints() {
    DeactivePanel();
    // A stored 50 becomes 250.
    Preferences::WriteFloat(Pref::Points, Preferences::ReadFloat(Pref::Points) + kRewardPoints);
    ShowBalance();
    Show(RewardedPointsPanel, true);
    Schedule(&ScorePoints::DeactiveRewardedPoints, kRewardPanelSeconds);
}

void ScorePoints::DeactivePanel() {
    Show(ScorePanel, false);
}

void ScorePoints::AdsNotAvailablePanelDeactivate() {
    Show(AdsNotAvailablePanel, false);
}

void ScorePoints::DeactiveRewardedPoints() {
    Show(RewardedPointsPanel, false);
}

void RewardedPoints::OnEnabled() {
    if (const Ref<PontalDemoScript> ads = PontalDemoScript::Instance()) {
        ads->HideBanner();
        ads->HideBanner2();
    }
    // This object's tree must hold a Tween.
    object().GetInTree<Tween>()->Play();
    Schedule(&RewardedPoints::Deactive, kRewardBannerSeconds);
}

void RewardedPoints::Deactive() {
    if (const Ref<PontalDemoScript> ads = PontalDemoScript::Instance()) ads->ShowBanner2();
    object().SetActive(false);
}

}  // namespace bw
