#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace bw {

/// A sprite, or without one a plain rectangle. It takes presses unless told otherwise.
class Image final : public Graphic {
public:
    /// The way the picture grows as its fill rises. Clockwise starts at the top.
    enum class Sweep { Rightward, Leftward, Upward, Downward, Clockwise };

    SpritePtr sprite;
    Sweep sweep = Sweep::Rightward;
    bool keepsAspect = false;

    Image() { takesPresses = true; }

    /// The share that is drawn, 0..1.
    float fill() const { return fill_; }
    void SetFill(float fill) { fill_ = Saturate(fill); }

    void Draw(Surface& surface) const override;

private:
    float fill_ = 1;
};

}  // namespace bw
