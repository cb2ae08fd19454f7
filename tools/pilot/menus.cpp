/*
 * Leads through the menus by tapping the first known button in reach, with the pause that Glance
 * puts before each tap. WayIn takes every frame until a level is in play.
 */
#include "pilot/menus.h"

#include "engine/scene/clock.h"
#include "game/level/temp_game_manager.h"

namespace bw {
namespace {

// The order is the priority: when several are in reach, the earliest is tapped.
constexpr std::array kButtons{"Understood",     "Play",         "PlayChapter",
                              "SelectPrimary",  "SelectPistol", "SelectDifficulty",
                              "SelectGraphics", "Skip",         "Next"};
constexpr double kGlanceSeconds = 0.6;

Ref<Object> WayForward(Hands& hands) {
    for (const char* name : kButtons) {
        if (const Ref<Object> button = hands.Find(name)) return button;
    }
    return nullptr;
}

}  // namespace

bool Glance::Tap(Hands& hands, const Ref<Object>& button) {
    // Another button starts the wait afresh, so one that flickers in and out is not tapped.
    if (std::exchange(waitingFor_, button) != button) readyAt_ = Clock::RealNow() + kGlanceSeconds;
    // A refused tap is tried again on the next call. After a successful one the same button must
    // wait its 0.6 s again.
    if (button && Clock::RealNow() >= readyAt_ && hands.Tap(*button)) waitingFor_ = nullptr;
    return static_cast<bool>(button);
}

bool WayIn::Play(Hands& hands) {
    if (TempGameManager::Instance && TempGameManager::CutsceneOver) return false;
    glance_.Tap(hands, WayForward(hands));
    return true;
}

GameOverAndCompleteHandler::Ending LevelEnding() {
    const Ref<GameOverAndCompleteHandler> endings = GameOverAndCompleteHandler::Instance;
    return endings ? endings->ending() : GameOverAndCompleteHandler::Ending::None;
}

}  // namespace bw
