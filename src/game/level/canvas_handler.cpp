/*
 * Turns static flags, set by keys or by other code, into visible panels.
 */
#include "game/level/canvas_handler.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "game/common/show.h"

namespace bw {

// Static flags outlive a scene, so an ending left from the last run would show at once without
// this.
void CanvasHandler::OnCreate() {
    GameOver_bool = GameComplete_bool = GameQuit_bool = Setting_bool = false;
}

void CanvasHandler::OnFrame() {
    if (Input::Pressed(Key::G)) {
        GameQuit_bool = true;
    } else if (Input::Pressed(Key::C)) {
        GameComplete_bool = true;
    }

    // Losing outranks winning, either ending outranks quitting, and quitting outranks the
    // settings.
    if (GameOver_bool || GameComplete_bool) {
        Show(GameOver_bool ? GameOver : GameComplete, true);
        Show(CanvasesWhichYouWantToDisable, false);
    } else if (GameQuit_bool) {
        Show(Quit, true);
    } else if (Setting_bool) {
        Show(Setting, true);
    }
}

void TestSceneScript::OnStart() {
    Clock::SetTargetFrameRate(60);
}

}  // namespace bw
