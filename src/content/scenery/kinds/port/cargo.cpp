/*
 * Builds a dockside crane, stacked or covered goods, a cable drum and hung nets. The stacks share
 * one method: Divisions turns a length into a whole count, the size divided by the count gives a
 * unit that fills the form, and Mark places unit i of n about the origin, so Mark(6, 0.5f, 3) is
 * -2. The counts are divided by, so they must be at least 1. The value returned by piece.At is
 * kept in a local variable, and its shift and turn apply to what is built while that variable
 * lives.
 */
#include "content/scenery/kinds/construction.h"
#include "content/scenery/kinds/shapes.h"

namespace bw::Scenery {
namespace {

constexpr float kPortalHeight = 6;

/// Four legs on bogies, with room for a lorry between them.
void AddPortal(PieceBuilder& piece, Color paint) {
    AtCorners(Vec2{6}, [&](Vec3 foot) {
        // Scaling the foot by 0.7 leans each leg inwards, and the head ends at height 6, inside
        // the deck slab that spans 5.7 to 6.3.
        const Vec3 head = foot * 0.7f + kUp * kPortalHeight;
        piece.Use(Pattern::Metal, paint).Beam(foot, head, Vec2{0.5f}, kForward);
        piece.Beam(Lerp(foot, head, 0.65f), head * Vec3{0.1f, 1, 1}, Vec2{0.2f});
        AddSolid(piece.Use(Pattern::Metal, kIronwork), Substance::Metal, foot, {1.7f, 0.9f, 0.7f}, 0.12f);
        // Centred 30% of the way up the leg, at 1.8, this upright box covers heights 0.3 to 3.3;
        // the bogie's own solid covers the ground below it.
        piece.Collide(Substance::Metal, Lerp(foot, head, 0.3f), {0.6f, 3, 0.6f});
        piece.ShadeGround(foot, {1.7f, 0.7f}, 0.7f);
    });
    AddSolid(piece.Use(Pattern::Plates, paint), Substance::Metal, kUp * (kPortalHeight - 0.3f),
             {5.4f, 0.6f, 5.4f});
    AddLadder(piece, {-2.4f, 0, -2.8f}, kPortalHeight + 1);
}

}  // namespace

void Crane(PieceBuilder& piece, const SceneryForm& form) {
    const Color paint = Choose(std::array{Color::Hex(0x66737a), Color::Hex(0xa9853f), kRedLead}, form);
    AddPortal(piece, paint);
    // From here on heights count from the deck's upper face, 6.3 above the ground, and the jib
    // points along the turned z axis. The portal is built before this so that the turn leaves it
    // alone.
    const auto slewed =
        piece.At(kUp * (kPortalHeight + 0.3f), {0, Choose(std::array{12.0f, -28.0f, 40.0f, 0.0f}, form), 0});
    piece.Use(Pattern::Metal, kIronwork).Cylinder({}, kUp * 0.6f, 1.7f, 10);
    AddSolid(piece.Use(Pattern::Corrugated, paint), Substance::Metal, {0, 0.6f, -0.6f}, {3.2f, 2.8f, 5});
    piece.Use(Pattern::Metal, kIronwork)
        .TaperedBox({0, 3.4f, -0.6f}, {3.6f, 5.4f}, {0, 3.8f, -0.6f}, {1.5f, 5});
    piece.Use(Pattern::Concrete, Palette::kConcrete).Box({0, 1.4f, -3.7f}, {2.8f, 1.6f, 1.2f});
    // The glass is 0.06 wider than the house and ends 0.03 beyond its front, so it shows on three
    // sides while its back stays buried.
    piece.Use(Pattern::Plain, Palette::kGlass.Shaded(0.6f)).Box({0, 2.55f, 1.2f}, {3.26f, 0.9f, 1.46f});

    const Vec3 tip{0, 16, 13}, apex{0, 8.5f, -1}, hook = tip - kUp * 9.0f;
    AddTruss(piece.Use(Pattern::Plain, paint), {0, 1, 2}, tip, {1.5f, 0.45f}, 0.17f);
    AddTruss(piece, {0, 3.5f, -1}, apex, {1.8f, 0.3f}, 0.15f);
    piece.Use(Pattern::Plain, Palette::kSoot).Tube({{0, 2, -4}, apex, tip, hook}, 0.05f, 3);
    piece.Box(hook, {0.3f, 0.7f, 0.4f}, 0.1f);
    // Odd variants leave the hook empty. In even ones the slings end 1.6 below the hook, at the
    // crate's lid: its centre is 2.3 down and half its height is 0.7.
    if (form.variant % 2 == 1) return;
    AtCorners(Vec2{1.6f}, [&](Vec3 corner) { piece.Cylinder(hook, hook + corner - kUp * 1.6f, 0.03f, 3); });
    piece.Use(Pattern::Planks, Palette::kTimber).Box(hook - kUp * 2.3f, {1.8f, 1.4f, 1.8f});
}

void CrateStack(PieceBuilder& piece, const SceneryForm& form) {
    const glm::ivec3 count{Divisions(form.size.x, 1.5f), Divisions(form.size.y, 1.2f),
                           Divisions(form.size.z, 1.5f)};
    const Vec3 cell = form.size / Vec3(count);
    for (int i = 0; i < count.x * count.z; ++i) {
        const int row = i / count.x;
        const Vec3 foot{Mark(form.size.x, i % count.x + 0.5f, count.x), 0,
                        Mark(form.size.z, static_cast<float>(row) + 0.5f, count.z)};
        // The first stack gets the full count, so the pile reaches the form's height somewhere;
        // each other stack may lose one tier. The lower bound keeps a pile of one tier from
        // getting holes.
        const int height = std::max(1, count.y - (i > 0 && piece.rng.Chance(0.4f)));
        for (int tier = 0; tier < height; ++tier) {
            const auto here =
                piece.At(foot + kUp * cell.y * static_cast<float>(tier), {0, piece.rng.Float(-4, 4), 0});
            const Color wood = piece.rng.Chance(form.variant % 2 == 0 ? 0.15f : 0.8f) ? Color::Hex(0x62674a)
                                                                                      : Color::Hex(0x967f5e);
            // The gap of 8% leaves room for the turn: a square crate turned by 4 degrees takes up
            // 1.067 times its width, and 0.92 * 1.067 = 0.98 still fits the cell.
            const Vec3 size = cell * Vec3{0.92f, 1, 0.92f};
            // The planks are 0.04 smaller than the crate, so the bands and diagonals, laid out at
            // full size, stand 0.02 in front of them.
            piece.Use(Pattern::Planks, wood.Shaded(piece.rng.Float(0.8f, 1.05f)))
                .Box(kUp * size.y / 2.0f, size - 0.04f);
            piece.Use(Pattern::Cloth, wood.Shaded(1.15f), Role::Detail);
            for (const float y : {0.07f, size.y - 0.1f}) piece.Box(kUp * y, {size.x, 0.13f, size.z});
            OnEachWall(piece, size, [&](float width, int) {
                const float x = width / 2 - 0.08f;
                piece.Quad({-x, 0.13f, 0}, {0.2f - x, 0.13f, 0}, {x, size.y - 0.16f, 0},
                           {x - 0.2f, size.y - 0.16f, 0});
            });
        }
        const float top = cell.y * static_cast<float>(height);
        // One unturned box per stack, as wide as the cell, closes the gaps between neighbouring
        // stacks.
        piece.Collide(Substance::Wood, foot + kUp * top / 2.0f, {cell.x, top, cell.z});
    }
    piece.ShadeGround({}, {form.size.x, form.size.z}, 0.8f);
}

void SackStack(PieceBuilder& piece, const SceneryForm& form) {
    constexpr float kPallet = 0.14f;
    const Vec3 size = form.size;
    const glm::ivec3 count{Divisions(size.x, 0.65f), Divisions(size.y, 0.3f), Divisions(size.z, 0.9f)};
    // The pallet's height comes off before the division, so that the top tier still ends at the
    // form's height: 1.34 with 4 tiers gives sacks 0.3 high, the last centred at 1.19.
    const Vec3 sack = (size - kUp * kPallet) / Vec3(count);
    piece.Use(Pattern::Planks, kTarredWood)
        .Box(kUp * kPallet / 2.0f, {size.x + 0.1f, kPallet, size.z + 0.1f});
    for (int tier = 0; tier < count.y; ++tier) {
        for (int i = 0; i < count.x * count.z; ++i) {
            const int row = i / count.x;
            const Vec3 center{Mark(size.x, i % count.x + 0.5f, count.x), kPallet + sack.y * (tier + 0.5f),
                              Mark(size.z, static_cast<float>(row) + 0.5f, count.z)};
            const auto here = piece.At(center, piece.rng.InBall() * Vec3{4, 10, 5});
            AddBag(piece, sack);
        }
    }
    piece.Collide(Substance::Dirt, kUp * size.y / 2.0f, size);
    piece.ShadeGround({}, {size.x, size.z}, 0.6f);
}

void CoveredCargo(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    const int slices = std::max(2, Divisions(size.x, 0.9f));
    std::vector<Ring> rings;
    for (int slice = 0; slice <= slices; ++slice) {
        // Odd slices keep the full section and even ones sag, so the cloth forms ridges for the
        // ropes to run over. At least 2 slices mean there is a rope at slice 1.
        const float sag = slice % 2 == 0 ? piece.rng.Float(0.88f, 0.95f) : 1;
        Ring& ring = rings.emplace_back();
        for (const Vec2& point :
             Outline{{-0.54f, 0}, {-0.48f, 0.82f}, {-0.3f, 1}, {0.3f, 1}, {0.48f, 0.82f}, {0.54f, 0}})
            ring.points.emplace_back(Mark(size.x, slice, slices), point.y * size.y * sag,
                                     point.x * size.z * sag);
    }
    piece.Use(Pattern::Cloth, Choose(std::array{Palette::kOlive, Palette::kKhaki, Palette::kFieldGrey}, form),
              Role::Body, 0.07f);
    piece.Loft(rings);
    piece.Use(Pattern::Plain, kRope, Role::Fine);
    for (int slice = 1; slice < slices; slice += 2) piece.Tube(rings[slice].points, 0.03f, 3);
    piece.Collide(Substance::Wood, kUp * size.y / 2.0f, size);
    piece.ShadeGround({}, {size.x, size.z}, 0.8f);
}

void Logs(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    const int across = Divisions(size.z, 0.5f);
    const float radius = size.z / static_cast<float>(across) / 2;
    const bool pipes = form.variant % 2 == 1;
    // Each tier has one log fewer than the tier below, so the cap at `across` leaves at least one
    // log in the last.
    for (int tier = 0; tier < std::min(across, Divisions(size.y, radius * 1.8f)); ++tier) {
        for (int i = 0; i < across - tier; ++i) {
            // A tier is shifted by one radius and raised by 1.72 radii, just under the 1.732 at
            // which round logs touch, so they press together slightly. With size.z 2 and 4 across,
            // the radius is 0.25 and the second tier lies at z -0.5, 0 and 0.5, at height 0.68.
            const Vec3 center{piece.rng.Float(-0.2f, 0.2f), radius * (1 + 1.72f * tier),
                              Mark(size.z, i + 0.5f + tier * 0.5f, across)};
            const Vec3 half = kRight * size.x / 2.0f;
            piece.Use(pipes ? Pattern::Metal : Pattern::Dirt,
                      (pipes ? Palette::kRust : kTarredWood).Shaded(piece.rng.Float(0.75f, 1.1f)));
            piece.Soften(0.5f).Cylinder(center - half, center + half, radius, 7);
            piece.Use(Pattern::Plain, pipes ? Palette::kSoot : Palette::kSand, Role::Detail, 0.1f);
            // A thinner core reaches 0.01 beyond both ends, which gives the cut faces their own
            // colour.
            piece.Cylinder(center - half - kRight * 0.01f, center + half + kRight * 0.01f, radius * 0.8f, 7);
        }
    }
    piece.Collide(pipes ? Substance::Metal : Substance::Wood, kUp * size.y * 0.47f,
                  size * Vec3{1, 0.94f, 0.75f});
    piece.ShadeGround({}, {size.x, size.z}, 0.6f);
}

void CableDrum(PieceBuilder& piece, const SceneryForm&) {
    // The hub is as high as the flanges' radius, so the drum rests on the ground. Its size is
    // fixed and the form is not used.
    const Vec3 hub = kUp * 0.8f;
    piece.Use(Pattern::Planks, Palette::kTimber.Shaded(0.85f));
    for (const float z : {-0.55f, 0.45f})
        piece.Cylinder(hub + kForward * z, hub + kForward * (z + 0.1f), 0.8f, 12);
    piece.Use(Pattern::Corrugated, Palette::kGunmetal)
        .Cylinder(hub - kForward * 0.45f, hub + kForward * 0.45f, 0.56f, 10);
    piece.Cylinder(hub - kForward * 0.58f, hub + kForward * 0.58f, 0.12f, 6);
    piece.Collide(Substance::Wood, hub, {1.4f, 1.6f, 1.1f});
    piece.ShadeGround({}, {0.8f, 1.1f}, 0.6f);
}

void Nets(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    const int strands = Divisions(size.x, 0.16f), rows = Divisions(size.y, 0.2f);
    // `drop` runs from 0 at the bar to 1 at the lower edge and scales both the fall and the sway,
    // so the net hangs straight at the top and its edge ends between 0.1 and 0.3 of the height.
    const auto knot = [&](int strand, int row) {
        const float along = Mark(size.x - 0.3f, strand, strands),
                    drop = static_cast<float>(row) / static_cast<float>(rows);
        return Vec3{along, size.y * (0.95f - drop * (0.75f + 0.1f * std::sin(along * 2.3f))),
                    drop * 0.2f * std::sin(along * 4)};
    };
    piece.Use(Pattern::Plain, Choose(std::array{Palette::kLeather, Color::Hex(0x3f5a54)}, form),
              Role::Detail);
    // Height and sway are linear in `drop`, so a strand's knots lie on one straight line and a
    // single cylinder passes through them.
    for (int strand = 0; strand <= strands; ++strand)
        piece.Cylinder(knot(strand, 0), knot(strand, rows), 0.014f, 3);
    for (int row = 1; row <= rows; ++row) {
        std::vector<Vec3> line;
        // Rows take every second strand to save points. With a single division the step falls to
        // 1, so that the line still gets two points.
        for (int strand = 0; strand <= strands; strand += std::min(2, strands))
            line.push_back(knot(strand, row));
        piece.Tube(line, 0.014f, 3);
    }
    piece.Use(Pattern::Plain, Palette::kSignalYellow.Shaded(0.8f), Role::Detail);
    for (int strand = 0; strand <= strands; strand += 4) piece.Box(knot(strand, rows), Vec3{0.13f});
    piece.Use(Pattern::Planks, kTarredWood).Box(kUp * size.y * 0.96f, {size.x + 0.4f, 0.08f, 0.08f});
    piece.Mirrored([&](float) {
        AddSolid(piece, Substance::Wood, kRight * size.x / 2.0f, {0.12f, size.y, 0.12f});
    });
    piece.Use(Pattern::Cloth, Palette::kLeather, Role::Body, 0.1f)
        .Lump({size.x * 0.2f, 0.05f, 0.2f}, {0.9f, 0.25f, 0.6f}, 0.25f);
    piece.ShadeGround({}, {size.x, 0.2f}, 0.6f, 0.25f);
}

}  // namespace bw::Scenery
