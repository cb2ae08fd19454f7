#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class ButtonScript;

/// What the menu of a level switches. Each is optional.
struct LevelMenuLinks {
    std::vector<Ref<Object>> minimaps;  ///< Hidden by a pause, and shown after it.
    Ref<Object> secondFireButton;
    Ref<Object> listener;  ///< Has the scene's only SoundListener.
    Ref<Object> music;     ///< Shown while the music is on.
};

struct LevelMenu {
    /// Always active. The end panels bind its NextButton, Retry, MainMenu and RateUsButton.
    Ref<ButtonScript> buttons;
    /// The canvas with the pause button and the points, in the top right corner. Hide it with the HUD.
    Ref<Object> corner;
};

/// What every level needs once: the pause button, which Escape presses too, the pause menu with the
/// settings, the points, and the components that apply the settings and the difficulty. Call it while the
/// scene is being assembled.
LevelMenu BuildLevelMenu(const LevelMenuLinks& links);

}  // namespace bw
