#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace bw {

/// A pointer in the world that turns toward a target, and flashes once in its life.
class PainHud final : public Component {
public:
    static inline Ref<PainHud> Instance;

    Ref<Object> targetTransform;
    float speed = 15;                ///< Radians a second.
    std::vector<Ref<Object>> Child;  ///< Its parts, each with something drawn.

    void Visible() { Paint({0, 0, 0, 255}); }
    void InVisible();

private:
    void OnStart() override;
    void OnFrame() override;

    void Paint(Color color);

    bool OnlyOnce = true;
};

}  // namespace bw
