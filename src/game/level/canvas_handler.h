#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// Shows the panel of the first flag that is set, every frame. For test scenes only: the key G asks to
/// quit and the key C shows the winning panel.
class CanvasHandler final : public Component {
public:
    static inline bool GameOver_bool = false;
    static inline bool GameComplete_bool = false;
    static inline bool GameQuit_bool = false;
    static inline bool Setting_bool = false;

    Ref<Object> GameComplete, GameOver, Quit, Setting;
    std::vector<Ref<Object>> CanvasesWhichYouWantToDisable;  ///< Hidden with either end panel.

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// Runs a test scene at 60 frames a second.
class TestSceneScript final : public Component {
    void OnStart() override;
};

}  // namespace bw
