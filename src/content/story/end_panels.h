#pragma once

#include "engine/scene/object.h"

namespace bw {

class ButtonScript;
class GameOverAndCompleteHandler;

/// The handler of a level's two endings with its panels, and a camera that circles `player`.
GameOverAndCompleteHandler& BuildEndPanels(Object& player, ButtonScript& script);

}  // namespace bw
