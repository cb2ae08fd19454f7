#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "content/people/motion/posture.h"
#include "engine/animation/clip.h"

namespace bw {

/// A person's movement over time, before it is baked into a clip.
struct Performance {
    float length = 0;
    Ending ending = Ending::Hold;
    std::function<Posture(float seconds)> at;
    /// How densely it is baked.
    float framesPerSecond = 30;

    Clip Bake(std::string_view name) const;
};

struct KeyPosture {
    float time;
    Posture posture;
};

/// Flows through the keys without overshooting, so that what two keys agree on stands still between
/// them. The last key gives the length; in a loop it stands for the first.
Performance Through(const std::vector<KeyPosture>& keys, Ending ending = Ending::Hold);

/// A loop that holds a posture and breathes, without moving the gun.
Performance Breathing(const Posture& posture);

}  // namespace bw
