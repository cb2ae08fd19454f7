/*
 * Builds crates, barrels, lamp posts, telegraph lines and signposts from simple solids, measured
 * from the form's size and standing on height 0. A finish set with Use holds for the shapes after
 * it until the next one, so its order among the drawing calls matters. Helpers draw in whatever
 * frame the caller has set up; the frames from At and Moved are held in named locals, because they
 * last only as long as those do. Colliders are plain blocks that leave out small projecting parts.
 */
#include "content/kit/lettering.h"
#include "content/kit/masonry.h"
#include "content/scenery/kinds/construction.h"
#include "content/scenery/kinds/shapes.h"

namespace bw::Scenery {
namespace {

constexpr std::array kDestinations{"PORT", "DEPOT", "GARE"};
constexpr Color kCastIron = Color::Hex(0x34403c);

/// The battens on one side of a crate: a frame, and a brace or a stencilled mark.
void AddCrateSide(PieceBuilder& piece, Vec2 size, Color color, bool braced) {
    constexpr float kProud = 0.025f;
    // Low crates get thinner battens: a side 0.5 high has them 0.08 wide, and from 0.625 upward
    // they stay at 0.1.
    const float batten = std::min(0.1f, size.y * 0.16f);
    const Vec2 half = size / 2.0f;
    piece.Use(Pattern::Cloth, color.Shaded(1.14f), Role::Body, 0.07f);
    for (const float y : {-half.y, half.y - batten})
        AddRelief(piece, Standing({0, y}, {size.x, batten}), kProud);
    // The uprights fill only the height between the two rails. At full height they would overlap
    // the rails in the same plane.
    for (const float side : {-1.0f, 1.0f}) {
        AddRelief(piece,
                  Standing({side * (half.x - batten / 2), batten - half.y}, {batten, size.y - 2 * batten}),
                  kProud);
    }
    if (braced) {
        piece.Beam({batten - half, 0}, {half - batten, 0}, {batten, kProud * 1.6f}, kForward);
    } else {
        piece.Use(Pattern::Plain, Palette::kLinen.Shaded(0.85f), Role::Fine);
        // Two bars stand in for lines of text. On a side 1 m square their lower edges are at 0.04
        // and -0.12, and they are 0.45 and 0.28 wide.
        for (const float line : {0.0f, 1.0f})
            AddPanel(piece,
                     Standing({0, size.y * (0.04f - 0.16f * line)}, size * Vec2{0.45f - 0.17f * line, 0.08f}),
                     0.004f);
    }
}

void AddPole(PieceBuilder& piece, float x, Vec3 size, const std::vector<Vec3>& insulators) {
    const auto here = piece.Moved(kRight * x);
    piece.Use(Pattern::Planks, kTarredWood).Cone({}, kUp * size.y, 0.15f, 0.1f, 7);
    for (const float drop : {0.45f, 1.1f}) piece.Box({0.12f, size.y - drop, 0}, {0.08f, 0.1f, size.z});
    piece.Use(Pattern::Plain, Palette::kLinen, Role::Detail);
    // The foot of each insulator rests on a crossbar: a top 0.24 below the pole's end puts the
    // foot at 0.40, which is the upper face of the bar centred at 0.45. The drops here and in
    // TelegraphLine must change together.
    for (const Vec3& top : insulators) piece.Cone(top - kUp * 0.16f, top, 0.05f, 0.03f, 5);
    piece.Collide(Substance::Wood, kUp * size.y / 2.0f, {0.24f, size.y, 0.24f});
    piece.ShadeGround({}, Vec2{0.2f}, 0.45f);
}

}  // namespace

void Crate(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    const bool army = form.variant % 2 == 1;
    const Color color = army ? Color::Hex(0x62674a) : Color::Hex(0x967f5e);
    // The shade belongs on the ground, so it comes before the frame moves up to the middle of the
    // crate.
    piece.ShadeGround({}, {size.x, size.z}, 0.4f);
    const auto middle = piece.Moved(kUp * size.y / 2.0f);
    // This takes 0.025 off each face, just the depth that AddCrateSide's battens stand out, so the
    // finished crate fills the size its collider has.
    const Vec3 inner = size - 0.05f;
    piece.Use(Pattern::Planks, color.Shaded(0.92f)).Box({}, inner);
    piece.Collide(Substance::Wood, {}, size);
    piece.Box(kUp * (size.y / 2 - 0.02f), {size.x - 0.01f, 0.03f, size.z - 0.01f});
    for (int side = 0; side < 4; ++side) {
        const auto turned = piece.At({}, {0, 90.0f * static_cast<float>(side), 0});
        // The frame is turned first, so forward now points out of this side. For a crate 1.2 by
        // 0.8 in plan, side 0 is 1.2 wide and 0.375 from the middle, and side 1 is 0.8 wide and
        // 0.575 from it.
        const auto face = piece.Moved(kForward * (side % 2 == 0 ? inner.z : inner.x) / 2.0f);
        AddCrateSide(piece, {side % 2 == 0 ? size.x : size.z, size.y}, color, !army);
    }
}

void Barrel(PieceBuilder& piece, const SceneryForm& form) {
    constexpr int kSides = 12;
    const Color color =
        Choose(std::array{Palette::kOlive, Palette::kRust, Palette::kFieldGrey, Palette::kTimber}, form);
    // The colour decides the material as well, so no steel barrel may share this one.
    const bool cask = color == Palette::kTimber;
    piece.Collide(cask ? Substance::Wood : Substance::Metal, kUp * form.size.y / 2.0f,
                  form.size * Vec3{0.88f, 1, 0.88f});
    piece.ShadeGround({}, Vec2{form.size.x, form.size.z} * 0.6f, 0.42f);

    // From here on, radius 1 means half the barrel's width and height 1 its full height. The
    // collider and the shade above take real sizes and so come before this.
    const auto unit = piece.At(Pose{.scale = form.size * Vec3{0.5f, 1, 0.5f}});
    const float end = cask ? 0.82f : 0.97f;
    piece.Use(cask ? Pattern::Planks : Pattern::Metal, color).Soften(0.5f);
    // The profile climbs the side, turns inward over the rim and drops to 0.96, which leaves the
    // lid sunk below the edge.
    piece.Lathe({{end, 0}, {0.97f, 0.33f}, {0.97f, 0.67f}, {end, 1}, {end - 0.08f, 1}, {end - 0.08f, 0.96f}},
                kSides);
    piece.Use(Pattern::Metal, cask ? Palette::kGunmetal : color.Shaded(0.8f), Role::Detail);
    // Each hoop begins and ends at radius 0.95, inside the body, so its open ends stay hidden. The
    // margin is small on a cask, whose side is at about 0.954 where the lower hoop begins. Both
    // use kSides, which keeps their facets in line.
    for (const float height : {0.33f, 0.67f})
        piece.Lathe({{0.95f, height - 0.035f}, {1.03f, height}, {0.95f, height + 0.035f}}, kSides,
                    Ends::Open);
    piece.Cylinder({0.45f, 0.96f, 0}, {0.45f, 0.99f, 0}, 0.13f, 6);
}

void LampPost(PieceBuilder& piece, const SceneryForm& form) {
    const float height = form.size.y;
    // Heights are shares of the whole, while the post's radii are fixed. A lamp of 4 m has its
    // lantern between 3.28 and 3.76.
    const float neck = height * 0.82f;
    const float eaves = height * 0.94f;
    const float width = form.size.x;
    piece.Use(Pattern::Plain, kCastIron);
    piece.Lathe({{0.17f, 0},
                 {0.17f, height * 0.04f},
                 {0.11f, height * 0.06f},
                 {0.1f, height * 0.22f},
                 {0.13f, height * 0.235f},
                 {0.06f, height * 0.26f},
                 {0.04f, neck - 0.1f},
                 {0.12f, neck}},
                7);
    piece.Box(kUp * height * 0.76f, {width * 1.5f, 0.035f, 0.035f});
    piece.TaperedBox(kUp * eaves, Vec2{width * 1.2f}, kUp * height * 0.985f, Vec2{0.1f});
    piece.Cone(kUp * height * 0.98f, kUp * height * 1.03f, 0.05f, 0.01f, 5);
    // The bars follow the corners of the glass, just outside them: half the diagonal of the glass
    // is 0.34 of the width at the neck and 0.68 at the eaves, against 0.35 and 0.7 here.
    for (const float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const Vec3 outward = FromEuler(0, yaw, 0) * kForward * width;
        piece.Beam(kUp * neck + outward * 0.35f, kUp * eaves + outward * 0.7f, Vec2{0.03f});
    }
    piece.Paint(Color::Hex(0xd5d6bd))
        .TaperedBox(kUp * neck, Vec2{width * 0.48f}, kUp * eaves, Vec2{width * 0.96f});
    piece.Collide(Substance::Metal, kUp * height / 2.0f, {0.16f, height, 0.16f});
    piece.ShadeGround({}, Vec2{0.2f}, 0.4f);
}

void TelegraphLine(PieceBuilder& piece, const SceneryForm& form) {
    constexpr int kWireSteps = 6;
    const Vec3 size = form.size;
    std::vector<Vec3> insulators;
    for (const float drop : {0.24f, 0.89f}) {
        for (const float side : {-0.44f, 0.44f}) insulators.emplace_back(0.12f, size.y - drop, side * size.z);
    }
    // There is one pole more than there are spans. A line of 70 m gets three spans, with poles at
    // -35, -11.7, 11.7 and 35.
    const int spans = Divisions(size.x, 24);
    for (int pole = 0; pole <= spans; ++pole) AddPole(piece, Mark(size.x, pole, spans), size, insulators);

    piece.Use(Pattern::Plain, Palette::kSoot.Shaded(1.4f), Role::Fine);
    for (int span = 0; span < spans; ++span) {
        for (const Vec3& hook : insulators) {
            const float sag = piece.rng.Float(0.4f, 0.9f);
            std::vector<Vec3> wire;
            for (int step = 0; step <= kWireSteps; ++step) {
                const float share = static_cast<float>(step) / kWireSteps;
                // The sag is a parabola: 4 * share * (1 - share) is 0 at both ends, where the wire
                // must meet the insulators, and 1 at half way, where it hangs by the full `sag`.
                wire.push_back(hook + Vec3{Mark(size.x, static_cast<float>(span) + share, spans),
                                           -4 * sag * share * (1 - share), 0});
            }
            piece.Tube(wire, 0.014f, 3);
        }
    }
}

void Signpost(PieceBuilder& piece, const SceneryForm& form) {
    const float length = form.size.x;
    piece.Use(Pattern::Planks, kTarredWood).Box(kUp * form.size.y / 2.0f, {0.1f, form.size.y, 0.1f});
    piece.Collide(Substance::Wood, kUp * form.size.y / 2.0f, {0.1f, form.size.y, 0.1f});
    // The arm also indexes kDestinations, which needs at least as many entries as there are arms.
    for (int arm = 0; arm < 3; ++arm) {
        const auto here = piece.At(kUp * (form.size.y - 0.2f - 0.28f * static_cast<float>(arm)),
                                   {0, 95 * static_cast<float>(arm), piece.rng.Float(-6, 6)});
        piece.Use(Pattern::Cloth,
                  arm == 1 ? Palette::kSignalYellow.Shaded(0.9f) : Palette::kLinen.Shaded(0.9f));
        piece.Extrude({{0, -0.1f}, {length - 0.14f, -0.1f}, {length, 0}, {length - 0.14f, 0.1f}, {0, 0.1f}},
                      0.03f);
        piece.Use(Pattern::Plain, Palette::kSoot, Role::Fine);
        for (const float yaw : {0.0f, 180.0f}) {
            // Turning about the middle of the arm keeps the text on the board for both faces. It
            // lies 0.02 out, just clear of the board's half thickness of 0.015.
            const auto side = piece.At(kRight * length / 2.0f, {0, yaw, 0});
            AddLettering(piece, kDestinations[arm], kForward * 0.02f, std::min(0.11f, length * 0.11f));
        }
    }
    piece.ShadeGround({}, Vec2{0.1f}, 0.35f);
}

}  // namespace bw::Scenery
