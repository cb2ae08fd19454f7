#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"

namespace bw {

class Image;

/// Moves three bars toward the figures of the weapon on display.
class WeaponInfo final : public Component {
public:
    /// The first bar that moves sets one of these, and until they are cleared no bar moves the other way.
    static inline bool Up = false;
    static inline bool Down = false;

    Ref<Image> Bar1, Bar2, Bar3;
    float time = 1;  ///< Seconds for a bar's whole length.
    /// The three lengths, 0..1, for each entry of its list.
    std::vector<std::array<float, 3>> weaponRanges;

    static void ClearLatches() { Up = Down = false; }

private:
    void OnFrame() override;

    void MoveBar(Image& bar, float target) const;
};

}  // namespace bw
