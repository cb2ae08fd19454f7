#pragma once

#include "engine/scene/object.h"

namespace bw {

class ButtonScript;
class GameOverAndCompleteHandler;

/// The handler of a level's two endings with its panels, and a camera that circles `player`, or that looks
/// at `figure` from behind where the player is a machine that he works.
GameOverAndCompleteHandler& BuildEndPanels(Object& player, ButtonScript& script, Object* figure = nullptr);

}  // namespace bw
