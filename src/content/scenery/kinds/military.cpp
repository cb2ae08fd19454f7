/*
 * Builds free-standing guard and barrier pieces from simple shapes, standing on the ground at y 0
 * around the origin. Some take their dimensions from the form, others are fixed and use at most
 * its variant, which selects a finish, a layout or a noise seed. What is drawn and what can be hit
 * are largely separate: detailed shapes are often covered by one plain collider box. Pattern,
 * colour and frame are state of the builder, so the order of calls decides how a shape looks and
 * where it lands.
 */
#include "content/scenery/kinds/construction.h"
#include "content/scenery/kinds/shapes.h"
#include "engine/core/noise.h"

namespace bw::Scenery {
namespace {

constexpr float kParapetHeight = 1;

/// Three strands between posts, above a fence or a wall.
void AddStrands(PieceBuilder& piece, float length, float height) {
    // The spacing is worked out from the same length, inset and divisor as in WireFence, so there
    // these posts stand on the fence's posts. Change both together.
    const int spans = Divisions(length, 3);
    piece.Use(Pattern::Plain, kIronwork, Role::Detail);
    for (int i = 0; i <= spans; ++i) {
        const Vec3 foot{Mark(length - 0.2f, i, spans), height, 0};
        piece.Cylinder(foot, foot + Vec3{0, 0.55f, 0.3f}, 0.035f, 3);
        // There is one more post than there are spans, so the last post carries no strands. The
        // third hook is at 0.54 up and 0.3 out, just under the tip of the leaning post.
        for (int strand = 1; i < spans && strand <= 3; ++strand) {
            const Vec3 hook = foot + Vec3{0, 0.18f, 0.1f} * static_cast<float>(strand);
            piece.Cylinder(hook, hook + kRight * (length - 0.2f) / static_cast<float>(spans), 0.012f, 3);
        }
    }
}

/// An upright ribbon, which is cheaper than a wire and reads the same.
void AddWire(PieceBuilder& piece, Vec2 from, Vec2 to) {
    // Half the ribbon's width, at right angles to the wire: from (0, 1) to (3, 1) it is (0,
    // 0.011). The two ends must differ, or there is no direction to normalise.
    const Vec2 side = Normalized(Vec2{from.y - to.y, to.x - from.x}) * 0.011f;
    piece.Sheet({{from - side, 0}, {to - side, 0}, {to + side, 0}, {from + side, 0}});
}

}  // namespace

void WatchTower(PieceBuilder& piece, const SceneryForm& form) {
    constexpr float kStairWidth = 1.4f, kHeadroom = 2.6f;
    const Vec3 size = form.size;
    const Vec3 floor = kUp * size.y;
    piece.Use(Pattern::Planks, kTarredWood);
    // The posts run from the ground past the floor by the headroom, so that they also carry the
    // roof.
    AtCorners(Vec2{size.x, size.z} - 0.2f, [&](Vec3 foot) {
        AddSolid(piece, Substance::Wood, foot, {0.22f, size.y + kHeadroom, 0.22f});
    });
    AddSolid(piece, Substance::Wood, floor - kUp * 0.2f, {size.x, 0.2f, size.z});
    const bool stairs = form.variant % 2 == 1;
    OnEachWall(piece, size, [&](float width, int side) {
        piece.Use(Pattern::Cloth, kTarredWood.Shaded(0.85f));
        piece.Mirrored([&](float) {
            piece.Beam({0.1f - width / 2, 0.4f, -0.1f}, {width / 2 - 0.1f, size.y - 0.3f, -0.1f},
                       Vec2{0.12f});
        });
        // Leaves out only the parapet where the stairs arrive. The bracing for this side is
        // already drawn, so it must stay above this return.
        if (side == 2 && stairs) return;
        AddSolid(piece.Use(Pattern::Planks, Color::Hex(0x6b6a50)), Substance::Wood, floor,
                 {width, kParapetHeight, 0.07f});
    });
    // The stairs reach 1.9 times as far out as they climb: a floor at 4 puts their foot 7.6 away
    // from the tower's edge, so the piece covers far more ground than its size tells.
    const Vec3 top = floor - kForward * size.z / 2.0f, bottom = Flat(top) - kForward * size.y * 1.9f;
    if (stairs) {
        AddFlight(piece.Use(Pattern::Planks, kTarredWood), Substance::Wood, bottom, top, kStairWidth);
        piece.Mirrored([&](float) {
            AddRailing(piece, {bottom + kRight * kStairWidth / 2.0f, top + kRight * kStairWidth / 2.0f},
                       kTarredWood);
        });
    } else {
        // The parapet stays whole in this layout, so the ladder has to reach its top and not just
        // the floor.
        AddLadder(piece, Flat(top) - kForward * 0.1f, size.y + kParapetHeight);
    }
    piece.ShadeGround({}, Vec2{size.x, size.z} * 0.7f, 1.4f, 0.3f);
    // From here on the frame is at the eaves, so anything meant for the ground has to be added
    // before.
    const auto eaves = piece.Moved(floor + kUp * kHeadroom);
    AddWholeRoof(piece, {.plan = {size.x, size.z}, .rise = 0.9f, .hip = size.x / 2},
                 {Pattern::Corrugated, Palette::kFieldGrey}, {});
}

void Bunker(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size{8, 3, 6};
    piece.Use(Pattern::Concrete, Palette::kConcrete);
    // Moss is blended into whatever the first callback draws. The dark slit, the door and the dome
    // come later and so keep their plain colours.
    piece.Rework(
        [&] {
            // The base ends at 1.4 and the roof slab spans 1.8 to 3, which leaves a slit of 0.4
            // between them. The core block closes it at the back, up to z 1.1, and two pillars
            // divide it in front.
            piece.Loft({Ring::Level(Rectangle({8.3f, 6.3f}, 1.2f), {}),
                        Ring::Level(Rectangle({8, 6}, 1.2f), kUp * 1.4f)});
            piece.Box(kUp * 2.4f, {8.3f, 1.2f, 6.3f}, 0.5f);
            piece.Box({0, 1.6f, -0.9f}, {7.6f, 0.6f, 4}, 0.1f);
            for (const float x : {-1.3f, 1.3f}) piece.Box({x, 1.6f, 2.5f}, {0.6f, 0.6f, 0.7f});
        },
        [&](Vertex& vertex) {
            // Adding the height to z makes the noise vary up the walls as well as across the roof.
            // The variant is the seed, so bunkers of different variants are stained differently.
            const float moss = SmoothNoise(
                Vec2{vertex.position.x, vertex.position.z + vertex.position.y} / 2.0f, form.variant);
            vertex.color = Lerp(vertex.color.ToColor(), Palette::kOlive, moss * 0.6f);
        });
    // Lies behind the slit to make it look deep. It is 0.5 high, from 1.35 to 1.85, so its upper
    // and lower edges are hidden inside base and slab.
    piece.Use(Pattern::Plain, Palette::kSoot).Box(kUp * 1.6f, {6.4f, 0.5f, 4.8f});
    piece.Use(Pattern::Plates, kIronwork).Box({1.2f, 0.95f, -3.1f}, {1.1f, 1.9f, 0.25f});
    piece.Ellipsoid({-1.8f, 3, 0}, {0.9f, 0.55f, 0.9f});
    // One solid box, so the firing slit is closed to anything that tests against the collider.
    piece.Collide(Substance::Stone, kUp * size.y / 2.0f, size);
    piece.ShadeGround({}, {size.x, size.z}, 1.4f);
}

void Tent(PieceBuilder& piece, const SceneryForm& form) {
    const Color canvas =
        Choose(std::array{Palette::kOlive.Shaded(1.1f), Palette::kCanvas.Shaded(0.9f)}, form);
    std::vector<Ring> rings;
    for (int i = 0; i <= 4; ++i) {
        // Rings 0, 2 and 4 stand at the poles, and rings 1 and 3 between them are drawn in and
        // down by 0.1, so the cloth seems to hang.
        const float sag = 0.1f * static_cast<float>(i % 2);
        rings.push_back(Ring::Upright(
            {{-2, 0}, {-1.9f + sag, 1.3f - sag}, {0, 2.7f - sag}, {1.9f - sag, 1.3f - sag}, {2, 0}},
            kForward * Mark(5, i, 4)));
    }
    piece.Use(Pattern::Cloth, canvas, Role::Body, 0.06f);
    // Only the canvas shell made in this callback collides; flaps, poles and ropes do not.
    piece.CollideWith(Substance::Dirt, [&] { piece.Loft(rings); });
    // Must come before the switch to soot, as the flaps use the canvas colour. Each shares a
    // slanting edge with the dark doorway and folds out to z 2.8; z 2.52 keeps both just clear of
    // the tent's end at 2.5.
    piece.Mirrored([&](float) { piece.Sheet({{0, 2.3f, 2.52f}, {0.65f, 0, 2.52f}, {1.1f, 0.5f, 2.8f}}); });
    piece.Use(Pattern::Plain, Palette::kSoot)
        .Triangle({-0.65f, 0, 2.52f}, {0.65f, 0, 2.52f}, {0, 2.3f, 2.52f});
    piece.Use(Pattern::Plain, kRope, Role::Detail);
    // These are the depths of the rings without sag, so the ropes start exactly on the canvas at
    // (1.9, 1.3).
    for (const float z : {-2.5f, 0.0f, 2.5f}) {
        piece.Cylinder({0, 2.6f, z}, {0, 2.95f, z}, 0.04f, 4);
        piece.Mirrored([&](float) { piece.Cylinder({1.9f, 1.3f, z}, {2.9f, 0, z}, 0.018f, 3); });
    }
    piece.ShadeGround({}, {4, 5}, 0.9f);
}

void Ramp(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    // The profile is drawn in the x-y plane and extruded across it, so a quarter turn is needed to
    // make the slope run along the piece's depth, with size.x as its width.
    const auto sideways = piece.At({}, {0, 90, 0});
    piece.Use(form.variant % 2 == 0 ? Pattern::Concrete : Pattern::Planks,
              form.variant % 2 == 0 ? Palette::kConcrete : kTarredWood);
    // The same parity test picks pattern, colour and substance; all three must agree, or the ramp
    // would look like one material and be hit as another.
    piece.CollideWith(form.variant % 2 == 0 ? Substance::Stone : Substance::Wood, [&] {
        piece.Extrude({{-size.z / 2, 0}, {size.z / 2, 0}, {size.z / 2, size.y}}, size.x);
    });
}

void Platform(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    // The brick stops 0.15 below the top and the slab fills that, so the surface is exactly at
    // size.y: for a height of 1, brick to 0.85 and slab to 1. The slab overhangs by 0.08 on each
    // side.
    AddSolid(piece.Use(Pattern::Brick, kOldBrick.Shaded(0.85f)), Substance::Stone, {},
             size - Vec3{0.16f, 0.15f, 0.16f});
    AddSolid(piece.Use(Pattern::Slabs, Palette::kConcrete), Substance::Stone, kUp * (size.y - 0.15f),
             {size.x, 0.15f, size.z});
    piece.ShadeGround({}, {size.x, size.z}, 0.8f);
}

void HighWall(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    const Finish finish = Choose(std::array<Finish, 3>{{{Pattern::Brick, kOldBrick},
                                                        {Pattern::Masonry, Color::Hex(0xa39a86)},
                                                        {Pattern::Concrete, Palette::kConcrete}}},
                                 form);
    const int spans = Divisions(size.x, 5);
    const float pier = size.z + 0.25f, span = size.x / static_cast<float>(spans);
    for (int i = 0; i <= spans; ++i) {
        // The end piers stand a little inside the ends, so that those of two walls never coincide.
        const float x = Mark(size.x - 0.2f, i, spans);
        piece.Use(finish.pattern, finish.color.Shaded(0.88f))
            .Box({x, size.y / 2 + 0.1f, 0}, {pier, size.y + 0.2f, pier});
        if (i == spans) break;
        // Panels divide the full length, unlike the inset piers, so the wall fills its size to the
        // very ends. At length 10 with two spans, panels are centred at -2.5 and 2.5 and piers at
        // -4.9, 0 and 4.9.
        const Vec3 foot = kRight * Mark(size.x, i + 0.5f, spans);
        const Outline plan = Rectangle({span, size.z});
        // The ends can stay open because the lower one rests on the ground and the upper one is
        // covered by the coping.
        piece.Paint(finish.color)
            .Loft({Ring::Level(plan, foot), Ring::Level(plan, foot + kUp * size.y * 0.35f),
                   Ring::Level(plan, foot + kUp * (size.y - 0.15f))},
                  Ends::Open);
        piece.Use(Pattern::Concrete, Palette::kConcrete)
            .TaperedBox(foot + kUp * (size.y - 0.15f), {span, size.z + 0.14f}, foot + kUp * size.y,
                        {span, 0.1f});
    }
    if (finish.pattern == Pattern::Concrete) AddStrands(piece, size.x, size.y);
    // The box stops at size.y, so the pier tops, which rise 0.2 higher, and the strands cannot be
    // hit.
    piece.Collide(Substance::Stone, kUp * size.y / 2.0f, size);
    piece.ShadeGround({}, {size.x, size.z}, 1);
    AddWeeds(piece, {size.x, size.z});
}

void WireFence(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    const int spans = Divisions(size.x, 3);
    for (int i = 0; i <= spans; ++i) {
        // At the last post `next` lies beyond the fence, so the loop must break before using it.
        const float x = Mark(size.x - 0.2f, i, spans), next = Mark(size.x - 0.2f, i + 1, spans);
        piece.Use(Pattern::Concrete, Palette::kConcrete).Box({x, size.y / 2, 0}, {0.16f, size.y, 0.16f});
        if (i == spans) break;
        piece.Box({(x + next) / 2, 0.15f, 0}, {next - x, 0.3f, 0.08f});
        piece.Use(Pattern::Plain, kIronwork, Role::Detail);
        // Stops above 0.4 to stay clear of the concrete base, which is 0.3 high. A fence of 2 gets
        // six wires, from 1.95 down to 0.45.
        for (float y = size.y - 0.05f; y > 0.4f; y -= 0.3f) AddWire(piece, {x, y}, {next, y});
        // Starts one step past the post and ends short of the next, so no upright wire runs inside
        // a post.
        for (float wire = x + 0.3f; wire < next - 0.1f; wire += 0.3f)
            AddWire(piece, {wire, 0.3f}, {wire, size.y - 0.05f});
    }
    AddStrands(piece, size.x, size.y);
    piece.Collide(Substance::Metal, kUp * size.y / 2.0f, size);
    AddWeeds(piece, {size.x, size.z});
}

void Gate(PieceBuilder& piece, const SceneryForm& form) {
    constexpr float kPier = 0.9f;
    const Vec3 size = form.size;
    const bool shut = form.variant % 2 == 1;
    // Shut leaves each fill half of the gap between the piers and meet in the middle; open ones
    // are no longer than 2.5. At a width of 8 that is 3.1 shut and 2.5 open. The width must exceed
    // 1.8, the two piers together.
    const float leaf = shut ? size.x / 2 - kPier : std::min(size.x / 2 - kPier, 2.5f), height = size.y * 0.8f;
    piece.Mirrored([&](float) {
        const Vec3 foot = kRight * (size.x - kPier) / 2.0f;
        AddSolid(piece.Use(Pattern::Masonry, Palette::kStone), Substance::Stone, foot,
                 {kPier, size.y, kPier});
        piece.Use(Pattern::Concrete, Palette::kConcrete.Shaded(1.1f))
            .TaperedBox(foot + kUp * size.y, Vec2{kPier + 0.25f}, foot + kUp * (size.y + 0.4f), Vec2{0.2f});
        piece.ShadeGround(foot, Vec2{kPier}, 0.7f);

        // The leaf is built along x from its hinge on the pier's inner face. A turn of 180 degrees
        // points it at the middle of the gateway, and 90 sets it along the passage.
        const auto hinge = piece.At(foot - kRight * kPier / 2.0f, {0, shut ? 180.0f : 90.0f, 0});
        piece.Use(Pattern::Plain, Color::Hex(0x34403c));
        for (const float share : {0.08f, 0.4f, 0.9f})
            piece.Box({leaf / 2, height * share, 0}, {leaf, 0.08f, 0.06f});
        for (float x = 0.1f; x < leaf; x += 0.24f) piece.Cylinder({x, 0.1f, 0}, {x, height, 0}, 0.028f, 3);
        // Added while the hinge's frame is in force, so the collider swings with the leaf.
        piece.Collide(Substance::Metal, {leaf / 2, height / 2, 0}, {leaf, height, 0.1f});
    });
}

void SentryBox(PieceBuilder& piece, const SceneryForm&) {
    const Vec3 size{1.4f, 2.3f, 1.4f};
    // Five stacked boxes make the stripes, each 0.46 high, with centres at 0.23, 0.69 and so on.
    // Even bands are grey, so the top and bottom match.
    for (int band = 0; band < 5; ++band) {
        piece.Use(Pattern::Planks, band % 2 == 0 ? Palette::kFieldGrey : Palette::kLinen.Shaded(0.85f));
        piece.Box(kUp * size.y * (band + 0.5f) / 5.0f, {size.x, size.y / 5, size.z});
    }
    // The doorway is only a dark panel 0.02 in front of the boards; the box behind it is solid.
    AddPanel(piece.Use(Pattern::Plain, Palette::kSoot), Standing({0, 0.1f}, {0.8f, 1.9f}),
             size.z / 2 + 0.02f);
    piece.Collide(Substance::Wood, kUp * size.y / 2.0f, size);
    piece.ShadeGround({}, {size.x, size.z}, 0.6f);
    // The quarter turn changes which way the roof runs, so width and depth are swapped in its
    // plan. That shows only if the two ever differ, as both are 1.4 here.
    const auto top = piece.At(kUp * size.y, {0, 90, 0});
    AddWholeRoof(piece, {.plan = {size.z, size.x}, .rise = 0.5f, .overhang = 0.2f},
                 {Pattern::Corrugated, kIronwork}, {Pattern::Planks, Palette::kFieldGrey});
}

void Floodlight(PieceBuilder& piece, const SceneryForm&) {
    piece.Use(Pattern::Metal, kIronwork).Cone({}, kUp * 7.5f, 0.14f, 0.07f, 6);
    piece.Tube({kUp * 7.2f, {0, 7.9f, 0.5f}, {0, 7.8f, 1.3f}}, 0.045f, 4);
    piece.Cone({0, 7.45f, 1.3f}, {0, 7.8f, 1.3f}, 0.45f, 0.1f);
    piece.Use(Pattern::Plain, Color::Hex(0xfff0b4)).Cone({0, 7.25f, 1.3f}, {0, 7.45f, 1.3f}, 0.1f, 0.25f, 6);
    // Only this footing is solid; the mast, arm and lamp get no collider.
    AddSolid(piece.Use(Pattern::Concrete, Palette::kConcrete), Substance::Stone, {}, {0.45f, 0.7f, 0.45f});
    piece.ShadeGround({}, Vec2{0.45f}, 0.5f);
}

}  // namespace bw::Scenery
