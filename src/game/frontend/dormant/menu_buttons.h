#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Tidies a menu when it is created, and starts the object named "Music". Every link is optional.
class MenuButtons final : public Component {
public:
    static inline bool NextButtonIsPressed = false;
    static inline Ref<Object> PauseChangeTextureResumeButtonPressed;

    Ref<Object> ForTesting, Loading, PauseMenu;
    bool PauseUnpauseButton = false;

private:
    void OnCreate() override;
};

}  // namespace bw
