#pragma once

#include <functional>
#include <vector>

#include "content/interface/path.h"
#include "engine/ui/sprite.h"

namespace bw {

/// The area of `solid`, less `holes`, and then with `inlay` added.
struct Silhouette {
    Path solid;
    Path holes;
    Path inlay;

    Silhouette(Path solid, Path holes = {}, Path inlay = {})
        : solid(std::move(solid)), holes(std::move(holes)), inlay(std::move(inlay)) {}

    /// With `change` applied to each of its paths.
    Silhouette With(auto&& change) const { return {change(solid), change(holes), change(inlay)}; }
};

/// A colour for each point of a drawing.
struct Ink {
    std::function<Color(Vec2)> at;

    Ink(Color color);
    explicit Ink(std::function<Color(Vec2)> at) : at(std::move(at)) {}
    static Ink Gradient(Vec2 from, Color fromColor, Vec2 to, Color toColor);
    static Ink Glow(Vec2 center, float innerRadius, Color inner, float outerRadius, Color outer);
};

/// Paints smooth-edged shapes, one over another, on a clear sheet.
class Painter {
public:
    /// The sheet is `size` drawing units large, whatever its pixels.
    Painter(IVec2 pixels, Vec2 size);

    /// `spread` widens the shape by so many units all round.
    void Fill(const Silhouette& shape, const Ink& ink, float spread = 0);
    void Stroke(const Path& path, float width, const Ink& ink) { Fill(path.Stroked(width), ink); }

    Bitmap ToBitmap() const;

private:
    /// A share 0..1 for each pixel.
    using Coverage = std::vector<float>;

    Coverage Cover(const Path& path) const;
    Coverage Widened(const Coverage& coverage, float radius) const;

    IVec2 pixels_;
    Vec2 scale_;
    std::vector<Vec4> sheet_;  ///< Colours multiplied by their alpha.
};

/// A sprite that is painted whenever it is needed at a new size. See Sprite for `border`.
SpritePtr PaintedSprite(Vec2 size, std::function<void(Painter&)> paint, float border = 0);

}  // namespace bw
