#pragma once

#include <climits>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/draw_list.h"
#include "engine/ui/sprite.h"

namespace bw {

class Atlas;
struct Element;
struct TextLayout;

/// What a graphic draws on: its own rectangle, in canvas units from the centre. Whatever is drawn is
/// placed, tinted, faded and clipped as its object is.
class Surface {
public:
    struct Point {
        Vec2 position;
        Vec2 uv;
    };
    struct TextStyle {
        Color color = kWhite;
        Color outline = kClear;
        Color shadow = kClear;
        Vec2 alignment{0.5f};      ///< The point of the box that the text keeps to, in shares.
        int characters = INT_MAX;  ///< Later ones are left out.
    };

    Surface(const Element& element, DrawList& list);

    Rect rect() const;

    /// From now on, draws only on the side of `point` to which `normal` points.
    void Cut(Vec2 point, Vec2 normal);

    /// Without a sprite, a plain rectangle.
    void Box(const SpritePtr& sprite, const Rect& box, Color color);
    /// A square sprite about `center`, its top toward `up`.
    void Icon(const SpritePtr& sprite, Vec2 center, float size, Color color, Vec2 up = {0, 1});
    /// A convex shape; without a texture, in plain colour.
    void Polygon(const TexturePtr& texture, std::span<const Point> points, Color color);
    void Text(const TextLayout& layout, const Rect& box, const TextStyle& style);

private:
    /// In screen pixels.
    struct HalfPlane {
        Vec2 point;
        Vec2 normal;
    };

    Vec2 Snapped(Vec2 own) const;
    IVec2 Pixels(Vec2 size) const;
    void Quad(const TexturePtr& texture, const Rect& box, const Rect& uv, Color color);
    void SlicedBox(const SpritePtr& sprite, const Rect& box, Color color);
    void Glyphs(const TextLayout& layout, const Rect& box, const TextStyle& style, Color color, float spread);

    const Element& element_;
    DrawList& list_;
    Atlas& atlas_;
    bool pixelAligned_;  ///< Neither turned nor scaled, so edges can fall on whole pixels.
    std::vector<HalfPlane> cuts_;
};

}  // namespace bw
