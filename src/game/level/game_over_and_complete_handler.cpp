/*
 * Ends a level once, as won or lost. Both public endings check the stored one and then meet in
 * End, which silences the audio, hides the listed objects and shows the panel and its camera. The
 * panels' animations later call OverPanel or CompletePanel to reveal the buttons.
 */
#include "game/level/game_over_and_complete_handler.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/common/selected_level.h"
#include "game/common/show.h"

namespace bw {
namespace {

/// One more than there are levels: the last chapter card has a mark too.
constexpr int kLastCompletionMark = 32;

void Uncover(Object& panel) {
    DestroyComponent(panel.Get<Image>());
    panel.child(1).SetActive(true);
}

}  // namespace

void GameOverAndCompleteHandler::OnStart() {
    Instance = this;
    const bool rated = Preferences::ReadInt(Pref::UserRateIt) == 1;
    Show(RateUsPanel, SelectedLevelIsAmong({4, 6, 8, 10, 12, 14}) && !rated);
}

void GameOverAndCompleteHandler::GameOverFunc() {
    if (ending_ != Ending::Won) End(Ending::Lost, GameOver);
}

void GameOverAndCompleteHandler::GameCompleteFunc() {
    // Leaving here, before the write, keeps a level that was already lost from being marked as
    // completed.
    if (ending_ == Ending::Lost) return;
    const int level = SelectedLevel();
    if (level >= 1 && level <= kLastCompletionMark) Preferences::WriteInt(Pref::LevelCompleted(level), 1);
    End(Ending::Won, GameComplete);
}

void GameOverAndCompleteHandler::End(Ending ending, Ref<Object> panel) {
    // The exchange yields the previous ending, so a repeat of the same one neither logs nor saves
    // again. The completion mark is written before this, so the save includes it.
    if (std::exchange(ending_, ending) != ending) {
        Log::Info("level ", SelectedLevel(), ending == Ending::Won ? ": complete" : ": lost");
        Preferences::Save();  // Folds the profile's log, which a campaign would otherwise grow without end.
    }
    Audio::SetVolume(0);
    DisableObj();
    // A panel stays invisible under an inactive parent, so the parent is shown too.
    if (panel) Show(panel->parent(), true);
    Show(panel, true);
    Show(GameCompleteCamera, true);
}

void GameOverAndCompleteHandler::DisableObj() {
    Show(ObjectsWhichYouWantTo_Disable, false);
}

void GameOverAndCompleteHandler::OverPanel() {
    Uncover(*GameOver);
}

void GameOverAndCompleteHandler::CompletePanel() {
    Uncover(*GameComplete);
}

}  // namespace bw
