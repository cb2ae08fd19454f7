#pragma once

#include <map>

#include "engine/input/input_event.h"
#include "engine/scene/service.h"
#include "engine/ui/press.h"

namespace bw {

/// Works the on-screen controls from keys and mouse, after the fingers have had their turn.
class DesktopMapping final : public Service {
    void ReadInput() override;
    void FinishFrame() override;

    void SteerSticks();
    void Look();
    void ReleaseKeys();
    void PressKeys();
    void WorkKeyButtons();

    std::map<Key, Press> held_;
    /// The player took the mouse back, by Escape or by leaving the window, and has not clicked since.
    bool mouseTakenBack_ = false;
    bool hadMouse_ = false;
};

}  // namespace bw
