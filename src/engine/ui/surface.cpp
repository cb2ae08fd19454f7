/*
 * Turns boxes, icons, text and polygons in an element's canvas units into triangles in screen
 * pixels. Each shape ends in Polygon, which tints it, moves its corners to the screen, trims them
 * by the half-planes in cuts_ and adds what is left to the draw list. Snapping to pixels comes
 * before that, and only for elements neither turned nor scaled. Shapes are added in the order of
 * the calls.
 */
#include "engine/ui/surface.h"

#include <algorithm>
#include <array>

#include "engine/scene/world.h"
#include "engine/text/text_layout.h"
#include "engine/ui/detail/atlas.h"
#include "engine/ui/detail/element.h"

namespace bw {
namespace {

/// Glyphs are rasterised at this many offsets within a pixel, which keeps small text evenly spaced.
constexpr float kGlyphPhases = 3;
constexpr float kOutlineEms = 0.07f;
constexpr float kShadowEms = 0.06f;

using Corners = std::vector<DrawList::Corner>;

// Cuts a convex shape by a line, going round its edges and adding a corner wherever one crosses.
// Corners on the line are kept, and a shape wholly outside becomes empty.
void KeepSide(Corners& shape, Vec2 point, Vec2 normal) {
    const auto depth = [&](const DrawList::Corner& corner) {
        return glm::dot(corner.position - point, normal);
    };
    if (std::ranges::all_of(shape, [&](const auto& corner) { return depth(corner) >= 0; })) return;

    Corners kept;
    for (size_t i = 0; i < shape.size(); ++i) {
        const DrawList::Corner& from = shape[i];
        const DrawList::Corner& to = shape[(i + 1) % shape.size()];
        if (depth(from) >= 0) kept.push_back(from);
        if ((depth(from) >= 0) == (depth(to) >= 0)) continue;
        // One depth is below zero and the other is not, so the divisor is not zero: from 3 to -1
        // gives 3 / 4, and the new corner lies three quarters along the edge.
        const float share = depth(from) / (depth(from) - depth(to));
        kept.push_back({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share), from.color});
    }
    shape = std::move(kept);
}

}  // namespace

// The clip rectangle becomes four cuts whose normals point inward, so Polygon treats it and later
// calls of Cut alike.
Surface::Surface(const Element& element, DrawList& list)
    : element_(element),
      list_(list),
      atlas_(Use<Atlas>()),
      pixelAligned_(element.xAxis == Vec2{element.canvasScale, 0} &&
                    element.yAxis == Vec2{0, element.canvasScale}),
      cuts_{{element.clip.min, {1, 0}},
            {element.clip.min, {0, 1}},
            {element.clip.max, {-1, 0}},
            {element.clip.max, {0, -1}}} {}

Rect Surface::rect() const {
    return element_.rect();
}

void Surface::Cut(Vec2 point, Vec2 normal) {
    const Vec2 origin = element_.ToScreen(point);
    // Carries the edge's direction to the screen, not the normal itself, because uneven scaling
    // would leave the normal no longer square to the edge. The sign then picks the side that
    // `normal` points to, also where the element is mirrored.
    const Vec2 along = element_.ToScreen(point + Vec2{-normal.y, normal.x}) - origin;
    const Vec2 across{along.y, -along.x};
    cuts_.push_back({origin, across * Sign(glm::dot(across, element_.ToScreen(point + normal) - origin))});
}

void Surface::Box(const SpritePtr& sprite, const Rect& box, Color color) {
    // At 2 pixels to the unit, a box 10.3 wide is 20.6 pixels, rounded to 21 and drawn 10.5 wide,
    // so the quad matches the pixel size that the atlas is asked for.
    const IVec2 pixels = Pixels(box.size());
    const Vec2 corner = Snapped(box.min);
    const Rect exact{corner, corner + Vec2(pixels) / element_.canvasScale};
    if (!sprite) {
        // Snapping both corners lets neighbouring boxes meet without a seam.
        Quad(nullptr, {corner, Snapped(box.max)}, {}, color);
    } else if (sprite->border > 0) {
        SlicedBox(sprite, exact, color);
    } else {
        const Atlas::Region region = atlas_.Of(sprite, pixels);
        Quad(region.texture, exact, region.uv, color);
    }
}

void Surface::Icon(const SpritePtr& sprite, Vec2 center, float size, Color color, Vec2 up) {
    const Atlas::Region region = sprite ? atlas_.Of(sprite, Pixels(Vec2{size})) : Atlas::Region{};
    const Vec2 top = up * (size / 2);
    const Vec2 right{top.y, -top.x};
    const Rect& uv = region.uv;
    const std::array<Point, 4> points{{{center - right - top, uv.min},
                                       {center + right - top, {uv.max.x, uv.min.y}},
                                       {center + right + top, uv.max},
                                       {center - right + top, {uv.min.x, uv.max.y}}}};
    Polygon(region.texture, points, color);
}

void Surface::Polygon(const TexturePtr& texture, std::span<const Point> points, Color color) {
    const Rgba8 tinted = color * element_.tint;
    if (tinted.a == 0) return;
    const Atlas::Region white =
        texture ? Atlas::Region{}
                : atlas_.White(list_.batches.empty() ? nullptr : list_.batches.back().texture);

    Corners shape;
    shape.reserve(points.size());
    for (const Point& point : points) {
        shape.push_back({element_.ToScreen(point.position), texture ? point.uv : white.uv.min, tinted});
    }
    for (const HalfPlane& cut : cuts_) KeepSide(shape, cut.point, cut.normal);
    // A box with one corner cut off has five corners and makes three triangles; a shape cut away
    // entirely makes none. The fan relies on the shape being convex.
    for (size_t i = 2; i < shape.size(); ++i) {
        list_.AddTriangle(texture ? texture : white.texture, shape[0], shape[i - 1], shape[i]);
    }
}

void Surface::Text(const TextLayout& layout, const Rect& box, const TextStyle& style) {
    const float pixelsPerEm = layout.size * element_.canvasScale;
    // Outline and shadow fade with the text's own alpha.
    const Color fade = kWhite.WithAlpha(style.color.a);
    const float spread = style.outline.a > 0 ? std::max(1.0f, pixelsPerEm * kOutlineEms) : 0;
    if (style.shadow.a > 0) {
        // At 48 pixels to the em the shadow falls round(2.88) = 3 pixels, and it is as wide as the
        // outlined text.
        const Vec2 drop{0, std::max(1.0f, std::round(pixelsPerEm * kShadowEms)) / element_.canvasScale};
        Glyphs(layout, {box.min - drop, box.max - drop}, style, style.shadow * fade, spread);
    }
    if (spread > 0) Glyphs(layout, box, style, style.outline * fade, spread);
    Glyphs(layout, box, style, style.color, 0);
}

Vec2 Surface::Snapped(Vec2 own) const {
    // The way back divides by the canvas scale alone, which is right only while the element is
    // neither turned nor scaled.
    return pixelAligned_ ? (glm::round(element_.ToScreen(own)) - element_.center) / element_.canvasScale
                         : own;
}

IVec2 Surface::Pixels(Vec2 size) const {
    return glm::round(size * element_.canvasScale);
}

void Surface::Quad(const TexturePtr& texture, const Rect& box, const Rect& uv, Color color) {
    const std::array<Point, 4> points{{{box.min, uv.min},
                                       {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}},
                                       {box.max, uv.max},
                                       {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}}}};
    Polygon(texture, points, color);
}

void Surface::SlicedBox(const SpritePtr& sprite, const Rect& box, Color color) {
    const Atlas::Region region = atlas_.Of(sprite, Pixels(sprite->size));
    const Vec2 borderPixels = Pixels(Vec2{sprite->border});
    // Borders of 16 in a box 20 high shrink to 10 each, so that the middle row is empty instead of
    // the edges crossing.
    const Vec2 border = glm::min(borderPixels / element_.canvasScale, box.size() * 0.5f);
    const Vec2 uvBorder = region.uv.size() * borderPixels / Vec2(region.size);
    const std::array<Vec2, 4> edges{box.min, box.min + border, box.max - border, box.max};
    const std::array<Vec2, 4> uv{region.uv.min, region.uv.min + uvBorder, region.uv.max - uvBorder,
                                 region.uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            Quad(region.texture, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                 {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, color);
        }
    }
}

void Surface::Glyphs(const TextLayout& layout, const Rect& box, const TextStyle& style, Color color,
                     float spread) {
    const float scale = element_.canvasScale;
    const float lineHeight = layout.size * TextLayout::kLineHeight;
    const float slack = box.size().y - lineHeight * static_cast<float>(layout.lines.size());
    // Alignment 1 leaves the spare height below the text, 0 above it.
    float baseline = box.max.y - slack * (1 - style.alignment.y) - layout.size * TextLayout::kBaseline;
    for (const TextLayout::Line& line : layout.lines) {
        const float indent = (box.size().x - line.width * layout.size) * style.alignment.x;
        const Vec2 start = Snapped({box.min.x + indent, baseline});
        for (const ShapedGlyph& glyph : line.glyphs) {
            // Skips and does not stop, since the glyphs of right-to-left text need not stand in
            // character order.
            if (glyph.character >= style.characters) continue;
            const Vec2 exact = glyph.position * layout.size * scale;
            const Vec2 pen{std::floor(exact.x), std::round(exact.y)};
            // A glyph at 10.5 pixels is placed at 10 and rasterised with a shift of floor(0.5 * 3)
            // / 3 = 1/3.
            const float shift = std::floor((exact.x - pen.x) * kGlyphPhases) / kGlyphPhases;
            const Atlas::Region& region = atlas_.Of(glyph.id, layout.size * scale, shift, spread);
            // Polygon would take a null texture for a plain shape and draw a solid rectangle.
            if (!region.texture) continue;
            const Vec2 corner = start + (pen + Vec2(region.corner)) / scale;
            Quad(region.texture, {corner, corner + Vec2(region.size) / scale}, region.uv, color);
        }
        baseline -= lineHeight;
    }
}

}  // namespace bw
