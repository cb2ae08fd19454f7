#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Points of a rectangle, as shares of its size from the lower left corner.
namespace Anchor {
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// Where a rectangle lies in its parent's, in canvas units with y up.
struct Spot {
    /// Shares of the parent's rectangle: a point to hang from, or a span to stretch over.
    Rect anchors{Anchor::kCenter, Anchor::kCenter};
    /// The point of its own rectangle that is placed, and about which it turns and scales.
    Vec2 pivot = Anchor::kCenter;
    Vec2 offset;
    Vec2 size;  ///< Added to the span of the anchors.

    /// Its centre lies `offset` from the parent's `anchor`.
    static Spot At(Vec2 anchor, Vec2 offset, Vec2 size) {
        return {{anchor, anchor}, Anchor::kCenter, offset, size};
    }
    /// Its own `anchor` lies `offset` from the parent's, so it stays inside that corner or edge.
    static Spot Inside(Vec2 anchor, Vec2 offset, Vec2 size) {
        return {{anchor, anchor}, anchor, offset, size};
    }
    /// A part of the parent, given in shares, less a margin on each side.
    static Spot Span(Vec2 from, Vec2 to, Vec2 margin = {}) {
        return {{from, to}, Anchor::kCenter, {}, margin * -2.0f};
    }
    static Spot Fill(Vec2 margin = {}) { return Span({0, 0}, {1, 1}, margin); }
};

/// Gives an interface object its rectangle; one without it fills its parent's. The object's own local
/// position (x and y, in canvas units), roll (anticlockwise) and scale apply on top.
class Placement final : public Component, public Spot {
public:
    explicit Placement(const Spot& spot = {}) : Spot(spot) {}

    void Set(const Spot& spot) { static_cast<Spot&>(*this) = spot; }
};

}  // namespace bw
