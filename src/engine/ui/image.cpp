/*
 * Draws a sprite or plain rectangle, whole or cut down to its filled share. A straight sweep takes
 * one cut, and a clockwise one takes two for each half turn.
 */
#include "engine/ui/image.h"

#include "engine/ui/surface.h"

namespace bw {
namespace {

Rect Fitted(const Rect& room, Vec2 shape) {
    // The smaller ratio wins: a 50 by 50 shape in a 200 by 100 room becomes 100 by 100.
    const Vec2 fit = room.size() / shape;
    const Vec2 half = shape * (std::min(fit.x, fit.y) / 2);
    return {room.center() - half, room.center() + half};
}

Vec2 DirectionOf(Image::Sweep sweep) {
    switch (sweep) {
        case Image::Sweep::Leftward: return {-1, 0};
        case Image::Sweep::Upward: return {0, 1};
        case Image::Sweep::Downward: return {0, -1};
        default: return {1, 0};
    }
}

/// The way a clock's hand moves when it has gone `turns` round.
Vec2 ClockwiseAt(float turns) {
    return {std::cos(2 * kPi * turns), -std::sin(2 * kPi * turns)};
}

}  // namespace

void Image::Draw(Surface& surface) const {
    if (fill_ <= 0) return;
    const Rect box = keepsAspect && sprite ? Fitted(surface.rect(), sprite->size) : surface.rect();
    if (fill_ >= 1) {
        surface.Box(sprite, box, color);
    } else if (sweep == Sweep::Clockwise) {
        // A wedge of up to half a turn lies between two cuts.
        for (const float from : {0.0f, 0.5f}) {
            // A fill of 0.75 draws one wedge from 0 to 0.5 and another from 0.5 to 0.75.
            if (fill_ <= from) break;
            Surface wedge = surface;
            wedge.Cut({}, ClockwiseAt(from));
            wedge.Cut({}, -ClockwiseAt(std::min(fill_, from + 0.5f)));
            wedge.Box(sprite, box, color);
        }
    } else {
        const Vec2 direction = DirectionOf(sweep);
        Surface part = surface;
        // Filled rightward to 0.25, a box 200 wide is cut at x = -50, which leaves its left 50.
        part.Cut(direction * box.size() * (fill_ - 0.5f), -direction);
        part.Box(sprite, box, color);
    }
}

}  // namespace bw
