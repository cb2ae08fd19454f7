#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// Gives each line of the briefing its camera move. On the first level it waits for the first Next, which
/// then plays entry 0.
class CameraPositioningAccordingToDialogue final : public Component {
public:
    /// Hidden objects with a CameraPath, in the order of the lines; at least one.
    std::vector<Ref<Object>> DialoguePositions;
    Ref<Object> CameraObj;
    int counter = 0;  ///< The next position.
    int num = 0;      ///< How often the opening position has been switched on.

    void FirstPosition();
    /// Past the last position the camera stays where it is.
    void NextPosition();
    /// Halts the opening move, and switches the play camera's collision off.
    void StopOBj();

private:
    void OnStart() override;
};

}  // namespace bw
