#pragma once

#include <string>

#include "engine/scene/object.h"

namespace bw {

class Label;

/// Writes the frame rate into a label.
class ShowFPS final : public Component {
public:
    std::string formatedString = "{value} FPS";
    Ref<Label> txtFps;
    float updateRateSeconds = 4;  ///< Measurements a second.

private:
    void OnFrame() override;

    int frameCount = 0;
    float dt = 0;
    float fps = 0;
};

}  // namespace bw
