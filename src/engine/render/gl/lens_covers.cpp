/*
 * Builds the flat, untextured triangles that lie over a finished picture. PaintLensCovers works
 * out the lens from the screen's shorter side, then adds the reticle, the dark tube around it and
 * last the plain cover. Each shape is broken into four-cornered pieces by AddQuad, which appends
 * to the caller's list, so the order of calls is the order in the list.
 */
#include "engine/render/gl/lens_covers.h"

namespace bw::gl {
namespace {

/// The scope's lens, as a share of the screen's shorter side.
constexpr float kLensRadius = 0.48f;

// The corners go around the shape: a and b take the first colour, c and d the second, so the
// colour fades from edge a-b to edge c-d. Both triangles share the diagonal a-c.
void AddQuad(DrawList& list, Vec2 a, Vec2 b, Color first, Vec2 c, Vec2 d, Color second) {
    list.AddTriangle(nullptr, {a, {}, first}, {b, {}, first}, {c, {}, second});
    list.AddTriangle(nullptr, {a, {}, first}, {c, {}, second}, {d, {}, second});
}

/// Darkens toward the rim of the lens, and is black from there to the corners.
void PaintTube(DrawList& list, Vec2 center, float radius) {
    constexpr int kSegments = 72;
    // Radii must rise, as each neighbouring pair becomes one ring. On a 1920 by 1080 screen the
    // radius is 518, so darkening starts at 373 and is full at 518. The last ring goes a tenth
    // past the corners, because the straight sides of a 72-sided ring cut inside its circle.
    const std::array<std::pair<float, float>, 5> opacityByRadius{{{radius * 0.72f, 0},
                                                                  {radius * 0.92f, 0.22f},
                                                                  {radius * 0.985f, 0.6f},
                                                                  {radius, 1},
                                                                  {Length(center) * 1.1f, 1}}};
    const auto spoke = [](int i) {
        // The remainder makes spoke 72 equal spoke 0 exactly, so the ring closes without a gap.
        const float turn = 2 * kPi * static_cast<float>(i % kSegments) / kSegments;
        return Vec2{std::cos(turn), std::sin(turn)};
    };
    for (size_t ring = 1; ring < opacityByRadius.size(); ++ring) {
        const auto [inner, innerOpacity] = opacityByRadius[ring - 1];
        const auto [outer, outerOpacity] = opacityByRadius[ring];
        for (int i = 0; i < kSegments; ++i) {
            AddQuad(list, center + spoke(i) * inner, center + spoke(i + 1) * inner,
                    kBlack.WithAlpha(innerOpacity), center + spoke(i + 1) * outer, center + spoke(i) * outer,
                    kBlack.WithAlpha(outerOpacity));
        }
    }
}

/// Four posts that narrow to hairs, with range marks.
void PaintReticle(DrawList& list, Vec2 center, float radius) {
    // This is half the width, and its floor takes over when the radius is below about 192.
    const float hair = std::max(0.5f, radius * 0.0026f);
    for (const Vec2& along : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        const Vec2 across{-along.y, along.x};
        const auto bar = [&](float from, float fromHalfWidth, float to, float toHalfWidth) {
            const Vec2 start = center + along * from;
            const Vec2 end = center + along * to;
            AddQuad(list, start - across * fromHalfWidth, start + across * fromHalfWidth, kBlack,
                    end + across * toHalfWidth, end - across * toHalfWidth, kBlack);
        };
        const float post = radius * 0.013f;
        // Each arm is a hair to 45% of the radius, widens until 50% and stays a post up to the
        // rim.
        bar(0, hair, radius * 0.45f, hair);
        bar(radius * 0.45f, hair, radius * 0.5f, post);
        bar(radius * 0.5f, post, radius, post);
        for (const float mark : {0.11f, 0.22f, 0.33f})
            bar(radius * mark - hair, post * 1.5f, radius * mark + hair, post * 1.5f);
    }
}

}  // namespace

void PaintLensCovers(const CameraEffects& effects, Vec2 screen, DrawList& list) {
    if (effects.scope) {
        const float radius = std::min(screen.x, screen.y) * kLensRadius;
        PaintReticle(list, screen / 2.0f, radius);
        PaintTube(list, screen / 2.0f, radius);
    }
    if (effects.cover.a > 0)
        AddQuad(list, {0, 0}, {screen.x, 0}, effects.cover, screen, {0, screen.y}, effects.cover);
}

}  // namespace bw::gl
