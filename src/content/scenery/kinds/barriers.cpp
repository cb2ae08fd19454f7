/*
 * Draws walls, fences, sandbags, a tank trap and barbed wire into a PieceBuilder, from the size
 * and variant of a form. The pieces stand on y 0 around their origin, and each adds simple
 * collision boxes and ground shade to its detailed looks. The material chosen by Use or Paint
 * holds for the shapes after it, so the order of calls matters. Straight and bowed sandbags share
 * two helpers: one lays bags along a curve, the other fills straight stretches behind them.
 */
#include "content/scenery/kinds/construction.h"
#include "content/scenery/kinds/shapes.h"

namespace bw::Scenery {
namespace {

// Sizes to aim for. The wall is split into whole numbers of bags and courses, and these stretch or
// shrink to fill it.
constexpr float kBagLength = 0.6f;
constexpr float kBagHeight = 0.175f;

/// Courses of bags along a line, which `lineAt` gives for shares 0..1.
void AddBagWall(PieceBuilder& piece, float length, float height, float thickness,
                const std::function<Vec3(float)>& lineAt) {
    const int courses = Divisions(height, kBagHeight);
    const int bags = Divisions(length, kBagLength);
    const float courseHeight = height / static_cast<float>(courses);
    for (int course = 0; course < courses; ++course) {
        // The wall narrows as it rises. With five courses the factor goes from 1.15 at the bottom
        // to 0.87 at the top; 0.8 itself is not reached, as the share stays below 1.
        const float width =
            thickness * Lerp(1.15f, 0.8f, static_cast<float>(course) / static_cast<float>(courses));
        // Every other course begins and ends with half a bag.
        for (int bag = -(course % 2); bag < bags; ++bag) {
            // With four bags to a course, an odd course lays five: the first runs from -0.5 to 0.5
            // and the last from 3.5 to 4.5. Clamping the shares cuts both to halves, so the joints
            // are staggered and the ends stay flush.
            const float start = static_cast<float>(bag) + static_cast<float>(course % 2) / 2;
            const Vec3 from = lineAt(Saturate(start / static_cast<float>(bags)));
            const Vec3 to = lineAt(Saturate((start + 1) / static_cast<float>(bags)));
            const Vec3 center = (from + to) / 2.0f + kUp * courseHeight * (static_cast<float>(course) + 0.5f);
            // Small random shifts and turns keep the bags from looking stacked by machine. The
            // pose looks along the line, so a bag's length is its z and its width its x. The
            // result is kept in a variable so that the pose lasts until the end of the block.
            const auto here =
                piece.At(Pose{center + Flat(piece.rng.InBall()) * 0.03f,
                              LookAlong(to - from) * FromEuler(piece.rng.InBall() * Vec3{4, 7, 6})});
            AddBag(piece, {width, courseHeight, Distance(from, to)});
        }
    }
}

/// The collider, the shade and the dark between the bags of a straight stretch.
void AddBagCore(PieceBuilder& piece, Vec3 from, Vec3 to, float height, float thickness) {
    const auto here = piece.At(Pose{(from + to) / 2.0f, LookAlong(to - from)});
    const float length = Distance(from, to);
    // Ignores the narrowing of the bags: one upright box of the full height and the nominal
    // thickness.
    piece.Collide(Substance::Dirt, kUp * height / 2.0f, {thickness, height, length});
    // Half as thick as the wall, and a little lower and shorter, so it stays hidden within the
    // bags and shows only as darkness in the gaps.
    piece.Use(Pattern::Plain, kHessian.Shaded(0.4f))
        .Box(kUp * height * 0.44f, {thickness * 0.5f, height * 0.88f, length * 0.93f});
    piece.ShadeGround({}, {thickness, length * 0.85f}, 0.55f, 0.36f);
}

}  // namespace

void GardenWall(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    const Pattern pattern = form.variant % 2 == 0 ? Pattern::Masonry : Pattern::Brick;
    const Color color = form.variant % 2 == 0 ? Palette::kStone : kOldBrick;
    const int spans = Divisions(size.x, 3.5f);
    // Piers are square and stand 0.07 proud of the wall on both faces.
    const float pier = size.z + 0.14f;
    for (int i = 0; i <= spans; ++i) {
        // Taking one pier's width off the length keeps the outer faces of the end piers within the
        // size. A wall 48 long and 0.5 thick has piers of 0.64, with the outermost centred 23.68
        // from the middle.
        const float x = Mark(size.x - pier, i, spans);
        // The material is set anew on each pass, because the coping and the cap leave concrete in
        // use.
        piece.Use(pattern, color).Box({x, size.y / 2 + 0.06f, 0}, {pier, size.y + 0.12f, pier});
        if (i < spans) {
            const float span = (size.x - pier) / static_cast<float>(spans);
            // Runs from pier centre to pier centre, so its ends are buried in the piers. It stops
            // 0.08 short of the full height, which the coping then makes up.
            piece.Box({x + span / 2, size.y / 2 - 0.04f, 0}, {span, size.y - 0.08f, size.z});
            piece.Use(Pattern::Concrete, Palette::kConcrete.Shaded(1.1f));
            piece.TaperedBox({x + span / 2, size.y - 0.08f, 0}, {span, size.z + 0.1f},
                             {x + span / 2, size.y, 0}, {span, size.z});
        }
        piece.Use(Pattern::Concrete, Palette::kConcrete.Shaded(1.1f))
            .Box({x, size.y + 0.15f, 0}, {pier + 0.1f, 0.07f, pier + 0.1f});
        piece.TaperedBox({x, size.y + 0.185f, 0}, Vec2{pier + 0.1f}, {x, size.y + 0.28f, 0}, Vec2{0.1f});
    }
    // The collider keeps to the form's size, so the pier caps, which rise 0.28 above it, are for
    // looks only.
    piece.Collide(Substance::Stone, kUp * size.y / 2.0f, size);
    piece.ShadeGround({}, {size.x, size.z}, 0.65f);
    AddWeeds(piece, {size.x, size.z});
}

void Fence(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    const Color color = form.variant % 2 == 0 ? Color::Hex(0xc9c4b2) : Color::Hex(0x84705a);
    const int spans = Divisions(size.x, 2.2f);
    piece.Use(Pattern::Cloth, color.Shaded(0.8f));
    // Posts, rails and pickets lie one before another along z, at -0.05, -0.02 and 0.012, so the
    // pickets cover the rest from the front.
    for (int i = 0; i <= spans; ++i)
        piece.Box({Mark(size.x, i, spans), size.y * 0.52f, -0.05f}, {0.11f, size.y * 1.04f, 0.11f});
    for (const float height : {0.25f, 0.72f}) piece.Box({0, size.y * height, -0.02f}, {size.x, 0.08f, 0.04f});

    const int pickets = Divisions(size.x, 0.19f);
    for (int i = 0; i < pickets; ++i) {
        // About 7 pickets in 100 are missing, and of those left about 6 in 100 are broken off near
        // half height.
        if (piece.rng.Chance(0.07f)) continue;
        const float top = size.y * (piece.rng.Chance(0.06f) ? 0.55f : piece.rng.Float(0.94f, 1.02f));
        const auto here =
            piece.At({Mark(size.x, i + 0.5f, pickets), 0.04f, 0.012f}, {0, 0, piece.rng.Float(-2.5f, 2.5f)});
        piece.Paint(color.Shaded(piece.rng.Float(0.85f, 1.08f)));
        piece.Sheet({{-0.055f, 0, 0},
                     {0.055f, 0, 0},
                     {0.055f, top - 0.08f, 0},
                     {0, top, 0},
                     {-0.055f, top - 0.08f, 0}});
    }
    // One solid box, so the gaps and missing pickets let nothing through.
    piece.Collide(Substance::Wood, kUp * size.y / 2.0f, size);
    piece.ShadeGround({}, {size.x, 0.1f}, 0.45f, 0.25f);
    AddWeeds(piece, {size.x, size.z});
}

void Sandbags(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 end = kRight * form.size.x / 2.0f;
    AddBagWall(piece, form.size.x, form.size.y, form.size.z,
               [&](float share) { return Lerp(-end, end, share); });
    AddBagCore(piece, -end, end, form.size.y, form.size.z);
}

void SandbagNest(PieceBuilder& piece, const SceneryForm& form) {
    constexpr float kThickness = 0.55f;
    constexpr int kStretches = 5;
    // The bow bulges toward +z and is open behind. At its middle z is 0.5 of the depth and at its
    // ends about -0.49, so the factors 0.6 and 1.25 fit the curve to the form's size.
    const auto bowAt = [&](float share) {
        const float angle = Radians(Lerp(-78, 78, share));
        return Vec3{std::sin(angle) * form.size.x / 2, 0, (std::cos(angle) - 0.6f) * form.size.z * 1.25f};
    };
    float length = 0;
    for (int i = 0; i < kStretches; ++i) {
        const Vec3 from = bowAt(static_cast<float>(i) / kStretches);
        const Vec3 to = bowAt(static_cast<float>(i + 1) / kStretches);
        // A single box would fill the hollow where the gunner stands, so five straight ones follow
        // the bow, each starting where the last ended.
        AddBagCore(piece, from, to, form.size.y, kThickness);
        length += Distance(from, to);
    }
    // The summed length of the stretches decides how many bags make a course, so this comes after
    // the loop.
    AddBagWall(piece, length, form.size.y, kThickness, bowAt);
}

void TankTrap(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 middle = kUp * form.size.y * 0.48f;
    piece.Use(Pattern::Metal, Color::Hex(0x5a4c45), Role::Body, 0.08f);
    for (const float yaw : {0.0f, 120.0f, 240.0f}) {
        const auto girder = piece.At(middle, {-35, yaw, 45});
        const float length = form.size.y * 1.7f;
        // The web of an I-shaped girder; the two flanges follow at its upper and lower edges.
        piece.Box({}, {0.03f, 0.15f, length});
        for (const float y : {-0.075f, 0.075f}) piece.Box(kUp * y, {0.14f, 0.025f, length});
    }
    // Covers the crossing of the three girders. The girder's pose ended with the loop, so the
    // place is again the piece's own.
    piece.Box(middle, Vec3{0.28f}, 0.05f);
    // One block for the whole: thin girders let a body lean into the gaps between them.
    piece.Collide(Substance::Metal, middle, {form.size.x * 0.8f, form.size.y * 0.96f, form.size.z * 0.8f});
    piece.ShadeGround({}, Vec2{0.3f}, form.size.x * 0.55f, 0.3f);
}

void BarbedWire(PieceBuilder& piece, const SceneryForm& form) {
    constexpr int kPointsPerCoil = 9;
    const Vec3 size = form.size;
    const Vec3 axle = kUp * size.y / 2.0f;
    const int spans = Divisions(size.x, 2);
    piece.Use(Pattern::Cloth, Color::Hex(0x6f5b44), Role::Body, 0.08f);
    piece.Cylinder(axle - kRight * size.x / 2.0f, axle + kRight * size.x / 2.0f, 0.05f, 5);
    for (int i = 0; i <= spans; ++i) {
        // Keeps the crossed legs 0.15 in from both ends of the bar.
        const float x = Mark(size.x - 0.3f, i, spans);
        for (const float side : {-0.5f, 0.5f})
            piece.Beam({x, 0, side * size.z}, {x + side * 0.1f, size.y, -side * size.z}, Vec2{0.07f});
    }

    // A length of 6 gives about 20 turns of nine points each. The loop includes the last index, so
    // the final turn is complete.
    const int points = Divisions(size.x, 0.3f) * kPointsPerCoil;
    std::vector<Vec3> coil;
    for (int i = 0; i <= points; ++i) {
        const float turn = 2 * kPi * static_cast<float>(i) / kPointsPerCoil;
        // A little less than half the height and width, so the coil clears the ground before its
        // random shifts.
        const Vec3 around{0, std::sin(turn) * size.y * 0.44f, std::cos(turn) * size.z * 0.46f};
        coil.push_back(axle + kRight * Mark(size.x - 0.2f, i, points) + around + piece.rng.InBall() * 0.05f);
    }
    piece.Use(Pattern::Plain, Palette::kGunmetal, Role::Fine).Tube(coil, 0.011f, 3);
    // A thin upright sheet along the bar: a body can press into the coil from either side but not
    // pass through.
    piece.Collide(Substance::Wood, axle, {size.x, size.y, 0.15f});
    piece.ShadeGround({}, {size.x, 0.2f}, 0.6f, 0.2f);
}

}  // namespace bw::Scenery
