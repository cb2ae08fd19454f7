#pragma once

#include "content/hud/player_hud.h"

namespace bw {

class TutorialHandling;

/// Gives the tutorial what it shows: its canvas with the instruction at the top, the hands that show how to
/// work the stick and the look pad, and a pointing hand for the button of each step; and the player's own
/// buttons as its indicators, with a pulse for their turn. The buttons that a later step brings are hidden
/// until then. `dogButton` may be none. Returns the canvas.
Object& BuildTutorialHud(TutorialHandling& tutorial, const PlayerHud& hud, Ref<Object> dogButton);

}  // namespace bw
