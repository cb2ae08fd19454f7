#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// The only ways a level ends. The first ending stands: the other is ignored after it, and a repeat of it
/// changes nothing.
class GameOverAndCompleteHandler final : public Component {
public:
    enum class Ending { None, Lost, Won };

    static inline Ref<GameOverAndCompleteHandler> Instance;

    /// The end panels. Each has a parent that is shown with it, an Image, and its buttons in child 1.
    Ref<Object> GameOver, GameComplete;
    Ref<Object> RateUsPanel;
    Ref<Object> RewardedAdsPanel;
    std::vector<Ref<Object>> ObjectsWhichYouWantTo_Disable;
    Ref<Object> GameCompleteCamera;

    Ending ending() const { return ending_; }
    /// Whether the level in play has been won; it stays won whatever follows.
    static bool LevelWon() { return Instance && Instance->ending_ == Ending::Won; }

    void GameOverFunc();
    /// Also stores that the selected level is completed.
    void GameCompleteFunc();
    void DisableObj();

    // For the end of each panel's animation: its image goes, and its child 1 shows.
    void OverPanel();
    void CompletePanel();

private:
    void OnStart() override;

    void End(Ending ending, Ref<Object> panel);

    Ending ending_ = Ending::None;
};

}  // namespace bw
