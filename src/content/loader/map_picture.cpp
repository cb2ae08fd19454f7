/*
 * Draws a map from above by filling the triangles of static models into a grid that keeps the
 * highest surface at each pixel, and then inking the pixels by height. Relief holds the grid and
 * converts between world and pixels, with row 0 at the largest z. All models must be added before
 * InkAt is first asked, because a pixel's ink depends on its neighbours' heights too.
 * DrawMapPicture runs both steps and marks off what lies outside the played area.
 */
#include "content/loader/map_picture.h"

#include "content/interface/theme.h"
#include "engine/render/model.h"

namespace bw {
namespace {

constexpr float kPixelsPerMetre = 2.5f;
constexpr float kMostPixels = 768;
/// Anything higher than this is in the way.
constexpr float kObstacleHeight = 0.6f;
constexpr float kBorderWidth = 0.6f;

/// The highest surface at each pixel.
class Relief {
public:
    struct Cell {
        // A pixel that no triangle covers keeps this height, so it never counts as an obstacle,
        // and its black is what InkAt blends.
        float height = -kInfinity;
        Rgba8 color = kBlack;
    };

    // The longer side sets the scale for both. An extent 200 metres long gets 2.5 pixels per metre
    // and so 500 pixels; one of 500 metres would need 1250, so its scale falls to 768 / 500 =
    // 1.536. Each side has at least one pixel.
    explicit Relief(Rect extent)
        : extent_(extent),
          scale_(std::min(kPixelsPerMetre, kMostPixels / std::max(extent.size().x, extent.size().y))),
          size_(glm::max(IVec2(extent.size() * scale_), 1)),
          cells_(static_cast<size_t>(size_.x) * size_.y) {}

    IVec2 size() const { return size_; }
    // Coordinates past an edge read the nearest edge pixel, which lets InkAt ask for neighbours at
    // x = -1 or x = width.
    const Cell& at(int x, int y) const { return cells_[IndexOf(glm::clamp(IVec2{x, y}, {}, size_ - 1))]; }
    // Gives the centre of the pixel, hence the half: at 2.5 pixels per metre, pixel (0, 0) lies
    // 0.2 metres in from the smallest x and the largest z.
    Vec3 PlaceOf(int x, int y) const {
        const Vec2 offset = (Vec2(x, y) + 0.5f) / scale_;
        return {extent_.min.x + offset.x, 0, extent_.max.y - offset.y};
    }

    void Add(const Model& model) {
        const Bounds box = model.bounds();
        if (box.max.x < extent_.min.x || box.min.x > extent_.max.x) return;
        if (box.max.z < extent_.min.y || box.min.z > extent_.max.y) return;
        const Mesh& mesh = *model.mesh();
        const Mat4 toWorld = model.object().pose().ToMatrix();
        const auto corner = [&](size_t index) {
            const Vec3 world = toWorld * Vec4{mesh.vertices[mesh.indices[index]].position, 1};
            return Vec3{(world.x - extent_.min.x) * scale_, (extent_.max.y - world.z) * scale_, world.y};
        };
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vertex& first = mesh.vertices[mesh.indices[i]];
            // The first vertex decides for the whole triangle, both whether it faces up and which
            // single colour it is filled with.
            if (first.normal.y > 0) Fill(corner(i), corner(i + 1), corner(i + 2), first.color);
        }
    }

private:
    size_t IndexOf(IVec2 pixel) const { return static_cast<size_t>(pixel.y) * size_.x + pixel.x; }

    /// Corners are pixels, with the height as z.
    void Fill(Vec3 a, Vec3 b, Vec3 c, Rgba8 color) {
        const auto turn = [](Vec2 from, Vec2 to, Vec2 point) {
            return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        };
        // Twice the signed area of the triangle as seen from above. Dividing by it makes the
        // shares of an inside point positive whichever way the corners wind; 0 means a triangle
        // seen edge-on, which covers nothing and could not be divided by.
        const float whole = turn(a, b, c);
        if (whole == 0) return;
        // Rounding picks the pixels whose centres lie within the triangle's box: from 1.6 to 4.4
        // these are pixels 2 and 3, with centres at 2.5 and 3.5. Clamping to the grid keeps
        // IndexOf in range for triangles that stick out of the extent.
        const IVec2 low = glm::max(IVec2(glm::round(Vec2(glm::min(a, glm::min(b, c))))), 0);
        const IVec2 high = glm::min(IVec2(glm::round(Vec2(glm::max(a, glm::max(b, c))))), size_);
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                const Vec2 point = Vec2(x, y) + 0.5f;
                const Vec3 shares = Vec3{turn(b, c, point), turn(c, a, point), turn(a, b, point)} / whole;
                const float height = Dot(shares, {a.z, b.z, c.z});
                Cell& cell = cells_[IndexOf({x, y})];
                // Points on an edge count as inside, so adjoining triangles leave no gap between
                // them. At equal heights the surface added first stays.
                if (std::min({shares.x, shares.y, shares.z}) >= 0 && height > cell.height)
                    cell = {height, color};
            }
        }
    }

    // Members are initialised in the order of their declaration, and `size_` is computed from
    // `scale_` and `cells_` from `size_`, so this order must stay.
    Rect extent_;
    float scale_;
    IVec2 size_;
    std::vector<Cell> cells_;
};

Color InkAt(const Relief& relief, int x, int y, float groundHeight) {
    const auto obstacle = [&](int dx, int dy) {
        return relief.at(x + dx, y + dy).height > groundHeight + kObstacleHeight;
    };
    const Color surface = relief.at(x, y).color.ToColor();
    if (obstacle(0, 0)) return Lerp(surface, Theme::kKhaki, 0.45f).Shaded(0.85f);
    // The outline is drawn on low pixels that touch an obstacle, so it runs round the obstacle and
    // takes nothing from its shape.
    const bool outline = obstacle(1, 0) || obstacle(-1, 0) || obstacle(0, 1) || obstacle(0, -1);
    return Lerp(surface, Theme::kNight, outline ? 0.85f : 0.55f);
}

}  // namespace

TexturePtr DrawMapPicture(const std::vector<Ref<Object>>& roots, Rect extent, float groundHeight,
                          const Area& played) {
    Relief relief(extent);
    for (const Ref<Object>& root : roots) {
        for (const Ref<Model>& model : root->GetAllInTree<Model>()) {
            // Models with a limited draw distance are small details to the map and are left out.
            const bool seenFromAfar = model->drawDistance == kInfinity;
            if (model->isStatic() && model->mesh() && seenFromAfar) relief.Add(*model);
        }
    }

    Bitmap picture(relief.size().x, relief.size().y);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color ink = InkAt(relief, x, y, groundHeight).WithAlpha(1);
            // The border lies wholly outside the played area. At 2.5 pixels per metre its 0.6
            // metres are about one and a half pixels wide.
            const float outside = played.DistanceTo(relief.PlaceOf(x, y));
            picture.at(x, y) = outside == 0             ? ink
                               : outside < kBorderWidth ? Theme::kBrick
                                                        : Lerp(ink, Theme::kNight, 0.55f);
        }
    }
    return std::make_shared<const Texture>(Texture{.bitmap = std::move(picture), .repeats = false});
}

}  // namespace bw
