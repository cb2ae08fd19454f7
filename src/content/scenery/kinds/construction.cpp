/*
 * Holds the parts that several kinds of scenery are put together from: solids with colliders, wall
 * and corner walkers, roofs, girders, stairs and small fittings. All of them draw in the current
 * frame of the PieceBuilder. The walkers set up a frame or a point and hand control to a callback,
 * while parts with a collider either wrap their drawing in CollideWith or add a simpler box beside
 * it.
 */
#include "content/scenery/kinds/construction.h"

#include "content/kit/lettering.h"
#include "content/scenery/kinds/shapes.h"

namespace bw::Scenery {

void AddSolid(PieceBuilder& piece, Substance substance, Vec3 foot, Vec3 size, float bevel) {
    piece.Box(foot + kUp * size.y / 2.0f, size, bevel);
    piece.Collide(substance, foot + kUp * size.y / 2.0f, size);
}

// `profile` must not be empty and has to start at the foot, since its first radius sizes the stain
// on the ground: 2.5 gives 4.375. The body takes the caller's paint, and the stain comes last.
void AddDrum(PieceBuilder& piece, Substance substance, const std::vector<Vec2>& profile, int sides) {
    piece.Soften(0.6f);
    piece.CollideWith(substance, [&] { piece.Lathe(profile, sides); });
    const float radius = profile.front().x;
    piece.Blot(Pattern::Dirt, Palette::kSoot.WithAlpha(0.5f), {}, Vec2{radius * 1.55f + 0.5f});
}

void OnEachWall(PieceBuilder& piece, Vec3 size, const std::function<void(float, int)>& build) {
    for (int side = 0; side < 4; ++side) {
        // Side walls swap width and distance. For a block of 10 by 8, sides 0 and 2 are 10 wide
        // and 4 from the middle; sides 1 and 3 are 8 wide and 5 away.
        const Vec2 plan = side % 2 == 0 ? Vec2{size.x, size.z} : Vec2{size.z, size.x};
        // The turn must come before the move, so that forward already points out of this wall.
        // Both frames last until `build` returns.
        const auto turned = piece.At({}, {0, 90.0f * static_cast<float>(side), 0});
        const auto face = piece.Moved(kForward * plan.y / 2.0f);
        build(plan.x, side);
    }
}

void AtCorners(Vec2 size, const std::function<void(Vec3)>& build) {
    for (const Vec2& corner : Rectangle(size)) build({corner.x, 0, corner.y});
}

// Returns `sides` + 1 points, so a tube along them closes.
std::vector<Vec3> Circuit(float radius, float height, int sides) {
    std::vector<Vec3> points = Ring::Level(Oval(Vec2{radius}, sides), kUp * height).points;
    points.push_back(points.front());
    return points;
}

void AddWholeRoof(PieceBuilder& piece, const Roof& roof, Finish covering, Finish gables) {
    // Slopes and gables are solid; eaves and ridge are drawn outside this call and add nothing to
    // the collider.
    piece.CollideWith(Substance::Stone, [&] {
        roof.AddSlopes(piece.Use(covering.pattern, covering.color));
        roof.AddGables(piece.Use(gables.pattern, gables.color, Role::Body, 0));
    });
    roof.AddEaves(piece.Use(Pattern::Planks, kTarredWood.Shaded(0.75f)));
    roof.AddRidge(piece.Use(Pattern::Concrete, covering.color.Shaded(0.85f)));
}

void AddTruss(PieceBuilder& piece, Vec3 from, Vec3 to, Vec2 widths, float barWidth) {
    const Quat facing = LookAlong(to - from);
    const Outline square = Rectangle(Vec2{1});
    const int bays = Divisions(Distance(from, to), std::max(widths.x, widths.y) * 1.15f);
    // Corner `chord` of the square cross-section at the start of `bay`. The remainder lets chord 4
    // stand for 0, which closes the fourth face.
    const auto joint = [&](int chord, int bay) {
        const float share = static_cast<float>(bay) / static_cast<float>(bays);
        return Lerp(from, to, share) + facing * Vec3{square[chord % 4] * Lerp(widths.x, widths.y, share), 0};
    };
    for (int chord = 0; chord < 4; ++chord) {
        piece.Beam(joint(chord, 0), joint(chord, bays), Vec2{barWidth});
        for (int bay = 0; bay < bays; ++bay) {
            // Even bays cross from this chord to the next and odd bays cross back, so the bars of
            // a face form one zigzag with shared joints.
            piece.Cylinder(joint(chord + bay % 2, bay), joint(chord + 1 - bay % 2, bay + 1), barWidth * 0.42f,
                           3);
        }
    }
}

void CollideSlope(PieceBuilder& piece, Substance substance, Vec3 from, Vec3 to, float width) {
    constexpr float kThickness = 0.2f;
    const auto slope = piece.At(Pose{(from + to) / 2.0f, LookAlong(to - from)});
    // Lowered by half its thickness along the slope's own up, which puts the upper face on the
    // line between the points.
    piece.Collide(substance, -kUp * kThickness / 2.0f, {width, kThickness, Distance(from, to)});
}

void AddFlight(PieceBuilder& piece, Substance substance, Vec3 bottom, Vec3 top, float width) {
    const int treads = Divisions(top.y - bottom.y, 0.2f);
    // Taken from the level part of the run, so the treads stay flat. The ends must therefore lie
    // apart in plan, not one straight above the other.
    const Quat heading = LookAlong(Flat(top - bottom));
    const float going = Length(Flat(top - bottom)) / static_cast<float>(treads);
    for (int i = 0; i < treads; ++i) {
        // Treads sit at the middle of their steps: a rise of 3 over a run of 4.5 in 15 treads puts
        // the first 0.1 up, each 0.3 deep.
        const auto tread =
            piece.At(Pose{(bottom + top) / 2.0f + (top - bottom) * Mark(1, i + 0.5f, treads), heading});
        piece.Box({}, {width, 0.06f, going});
    }
    for (const float side : {-0.5f, 0.5f}) {
        const Vec3 aside = heading * kRight * side * width;
        piece.Beam(bottom + aside, top + aside, {0.08f, 0.3f});
    }
    CollideSlope(piece, substance, bottom, top, width);
}

void AddRailing(PieceBuilder& piece, const std::vector<Vec3>& path, Color color) {
    constexpr float kHeight = 1.05f, kRadius = 0.035f;
    piece.Use(Pattern::Plain, color, Role::Detail);
    for (size_t i = 1; i < path.size(); ++i) {
        for (const float height : {kHeight / 2, kHeight})
            piece.Cylinder(path[i - 1] + kUp * height, path[i] + kUp * height, kRadius, 3);
        const int posts = Divisions(Distance(path[i - 1], path[i]), 2);
        // Later stretches skip post 0, because the last post of the stretch before already stands
        // at that corner.
        for (int post = i > 1; post <= posts; ++post) {
            const Vec3 foot = Lerp(path[i - 1], path[i], 0.5f + Mark(1, post, posts));
            piece.Cylinder(foot, foot + kUp * kHeight, kRadius, 3);
        }
    }
}

void AddLadder(PieceBuilder& piece, Vec3 foot, float height) {
    const Vec3 half = kRight * 0.25f;
    piece.Use(Pattern::Plain, kIronwork.Shaded(0.8f), Role::Detail);
    for (const Vec3& stile : {foot - half, foot + half})
        piece.Cylinder(stile, stile + kUp * height, 0.04f, 3);
    for (float y = 0.3f; y < height; y += 0.4f)
        piece.Cylinder(foot - half + kUp * y, foot + half + kUp * y, 0.025f, 3);
}

void AddSign(PieceBuilder& piece, std::string_view text, Vec2 center, float height, Color board) {
    // The board grows with the text: six letters at 0.42 make it 2.35 wide and 0.67 high. The
    // length is counted in bytes, so a letter of several bytes widens it further.
    const Vec2 half = height * Vec2{0.4f * static_cast<float>(text.size()) + 0.4f, 0.8f};
    AddRelief(piece.Use(Pattern::Cloth, board), {center - half, center + half}, 0.2f);
    AddLettering(piece.Use(Pattern::Plain, Palette::kLinen, Role::Detail), text, {center, 0.22f}, height);
}

void AddClock(PieceBuilder& piece, float height) {
    const auto here = piece.Moved(kUp * height);
    piece.Use(Pattern::Plain, Palette::kGunmetal).Cylinder({}, kForward * 0.1f, 1.05f, 14);
    // Rim, dial and hands reach 0.1, 0.16 and 0.2 out from the wall, so each shows in front of the
    // last.
    piece.Paint(Palette::kLinen).Cylinder({}, kForward * 0.16f, 0.88f, 14);
    piece.Paint(Palette::kSoot);
    for (const Vec2& hand : {Vec2{0.45f, 0.55f}, Vec2{-0.45f, 0.15f}})
        piece.Beam(kForward * 0.2f, {hand, 0.2f}, {0.1f, 0.03f}, kForward);
}

void AddBag(PieceBuilder& piece, Vec3 size) {
    const auto ring = [&](float along, Vec2 swell) {
        return Ring::Upright(Oval(Vec2{size.x, size.y} * swell, 6, 0.25f), kForward * size.z * along);
    };
    piece
        .Use(Pattern::Cloth,
             Lerp(kHessian, Palette::kOlive, piece.rng.Float(0, 0.35f)).Shaded(piece.rng.Float(0.88f, 1.1f)))
        .Soften(0.65f);
    // Vertices reach the second callback with the frame already applied, so the bag's own height
    // has to be taken through it too.
    const float middle = (piece.frame() * Vec4{0, 0, 0, 1}).y;
    piece.Rework(
        [&] {
            piece.Loft({ring(-0.52f, {0.4f, 0.34f}), ring(-0.36f, {0.52f, 0.68f}),
                        ring(0.36f, {0.52f, 0.68f}), ring(0.52f, {0.4f, 0.34f})});
        },
        [&](Vertex& vertex) {
            // Darkens the underside by height, whichever way the bag is turned: 0.7 near the
            // bottom, about 0.9 at the middle and 1.05 near the top.
            vertex.color = vertex.color.ToColor().Shaded(
                Lerp(0.7f, 1.05f, Fraction(-0.55f, 0.4f, (vertex.position.y - middle) / size.y)));
        });
}

}  // namespace bw::Scenery
