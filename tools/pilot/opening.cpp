/*
 * Hurries a level through its opening by calling the game's cutscene and dialogue methods
 * directly. ToPlay builds on ToFirstLine, which starts the dialogue that NextButton then moves
 * along.
 */
#include "pilot/opening.h"

#include "game/level/story/dialogue_handling.h"
#include "game/level/story/skip_cutscene.h"
#include "game/level/temp_game_manager.h"

namespace bw::Opening {

void ToFirstLine(const std::function<void()>& playFrame) {
    playFrame();
    if (!TempGameManager::Instance) throw std::runtime_error("The level did not load.");
    if (const Ref<SkipCutscene> cutscene = FindFirst<SkipCutscene>()) cutscene->SkipCutsceneFunc();
    playFrame();
    playFrame();
    // Drops the pending call, since the next line makes it at once.
    DialogueHandling::Instance->Cancel(&DialogueHandling::AfterLoading);
    DialogueHandling::Instance->AfterLoading();
}

void ToPlay(const std::function<void()>& playFrame) {
    ToFirstLine(playFrame);
    while (!TempGameManager::CutsceneOver) DialogueHandling::Instance->NextButton();
    playFrame();
}

}  // namespace bw::Opening
