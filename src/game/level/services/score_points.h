#pragma once

#include "engine/scene/object.h"

namespace bw {

class Label;

/// The display of the points balance. Every link is optional.
class ScorePoints final : public Component {
public:
    static inline Ref<ScorePoints> Instance;

    Ref<Label> PointsText;
    Ref<Label> MainMenuPointText;
    Ref<Object> ScorePanel;  ///< Says that the points are not enough.
    Ref<Object> RewardedPointsPanel;
    Ref<Object> AdsNotAvailablePanel;
    Ref<Object> EarnPointsObj;

    /// Writes the stored balance into the texts.
    void ShowBalance();
    /// The reward for an ad.
    void GivePoints();
    /// The game offers no ad to earn points by.
    void EarnPoints() {}
    void DeactivePanel();
    void AdsNotAvailablePanelDeactivate();
    void DeactiveRewardedPoints();

private:
    void OnStart() override;
};

/// The reward banner: it plays the tween below it and hides itself.
class RewardedPoints final : public Component {
    void OnEnabled() override;
    void Deactive();
};

}  // namespace bw
