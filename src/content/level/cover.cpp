/*
 * Builds straight covers out of two back-to-back halves, each with its own collider, cover marker
 * and slide line, and adds a hint sign and slots for soldiers. BuildBareCover makes this working
 * part; BuildCover picks the measures for a kind, calls it, and then hangs scenery on it for
 * looks. The parts are laid out around the origin, so a caller moves the finished cover.
 */
#include "content/level/cover.h"

#include "content/interface/hud_widgets.h"
#include "content/interface/widgets.h"
#include "content/scenery/scenery.h"
#include "content/soldiers/cover_slots.h"
#include "engine/physics/shapes.h"
#include "engine/ui/canvas.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/player/movement/cover_position_player.h"

namespace bw {
namespace {

constexpr float kStandOff = 0.47f;
/// He stops this far short of either end, and leans out from there.
constexpr float kEndMargin = 0.2f;
constexpr float kHintRange = 9;

/// The side for a player who faces the marker's +z; it has the nearer half of the cover's bulk.
void AddSide(Object& sides, const CoverShape& shape, float yaw) {
    // The box fills only the half from -depth / 2 to 0 in the side's own z. The second side,
    // turned by 180 degrees, fills the rest, so a ray from either side meets the marker that
    // belongs there.
    Object& side = sides.AddChild("Side", {}, FromEuler(0, yaw, 0));
    side.SetTag(shape.surface);
    side.Add<BoxShape>(Vec3{shape.length, shape.metresHigh(), shape.depth / 2},
                       Vec3{0, shape.metresHigh() / 2, -shape.depth / 4});
    using enum CoverPositionPlayer::CoverType;
    side.Add<CoverPositionPlayer>().coverType = shape.height == CoverShape::Height::Half ? half : full;

    auto& curve = side.AddChild("Slide", kForward * -(shape.depth / 2 + kStandOff)).Add<BezierCurve>();
    // A length of 3.6 puts the ends at 1.6 and -1.6. The length must exceed twice the margin, 0.4
    // m, or the ends would change places.
    for (const float end : {1.0f, -1.0f}) curve.AddPoint(kRight * end * (shape.length / 2 - kEndMargin));
}

void AddHint(Object& cover, const CoverShape& shape) {
    // A half cover has its sign at 1.25 m. A full one would have it at 2.1 m, so it is held down
    // to 1.4 m.
    Object& hint = cover.AddChild("Hint", kUp * std::min(shape.metresHigh() + 0.15f, 1.4f));
    auto& canvas = hint.Add<Canvas>();
    canvas.pinnedWithin = kHintRange;
    canvas.order = -10;
    Widgets::AddImage(hint, "Sign", Spot::At(Anchor::kCenter, {}, {30, 30}), MarkerSprite(Icon::Cover),
                      Theme::kPaper.WithAlpha(0.7f));
}

CoverShape ShapeOf(CoverKind kind, float length) {
    using enum CoverShape::Height;
    switch (kind) {
        case CoverKind::Sandbags: return {Half, length, 0.55f, Tag::Dirt};
        case CoverKind::LowWall: return {Half, length, 0.42f, Tag::Stone};
        case CoverKind::HighWall: return {Full, length, 0.42f, Tag::Stone};
        default: return {Full, length, 0.9f, Tag::Wood};
    }
}

/// The piece only shows: the cover's own colliders are what rays must find.
void Dress(Object& cover, std::string_view kind, Vec3 position, const SceneryForm& form) {
    Object& piece = PlaceScenery(kind, position, 0, form);
    for (const Ref<Collider>& collider : piece.GetAllInTree<Collider>()) collider->SetEnabled(false);
    piece.AttachTo(cover);
}

void StackCrates(Object& cover, const CoverShape& shape) {
    // Chosen to make crates about as wide as they are deep: 3.6 m by 0.9 m gives 4 columns of 2,
    // each crate 0.9 m wide and 0.975 m high, with middles from -1.35 to 1.35.
    const int columns = std::max(1, Round(shape.length / shape.depth));
    const Vec3 size{shape.length / static_cast<float>(columns), shape.metresHigh() / 2, shape.depth};
    for (int i = 0; i < columns * 2; ++i) {
        const int column = i / 2, tier = i % 2;
        const Vec3 place =
            size * Vec3{static_cast<float>(column) + 0.5f, tier, 0} - kRight * shape.length / 2.0f;
        // Neighbours differ by 1 and stacked crates by 2, so modulo 3 no two that touch along a
        // row or column share a variant.
        Dress(cover, "crate", place, {size, (column + tier * 2) % 3});
    }
}

}  // namespace

Object& BuildBareCover(const CoverShape& shape) {
    Object& cover = Object::Make("Cover");
    cover.SetLayer(Layer::Scenery);
    Object& sides = cover.AddChild("Sides");
    AddSide(sides, shape, 0);
    AddSide(sides, shape, 180);
    AddHint(cover, shape);
    // Child 1 is the hint, because the sides were added first. Another child added before it would
    // shift the index.
    AddSoldierSlots(cover, shape.length, shape.depth, cover.child(1));
    return cover;
}

Object& BuildCover(CoverKind kind, float length) {
    const CoverShape shape = ShapeOf(kind, length);
    Object& cover = BuildBareCover(shape);
    if (kind == CoverKind::Crates) {
        StackCrates(cover, shape);
    } else {
        // The look stays 5 cm lower than the colliders, 1.05 m against 1.1 m for a half cover.
        const Vec3 size{length, shape.metresHigh() - 0.05f, shape.depth};
        Dress(cover, kind == CoverKind::Sandbags ? "sandbags" : "garden-wall", {}, {size});
    }
    return cover;
}

}  // namespace bw
