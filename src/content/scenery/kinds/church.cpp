/*
 * Builds a church as a nave with a square tower against its front end. Church shares the form's
 * length between the two, then the helpers draw in whatever frame is current on the PieceBuilder.
 * Moved and At hold for the scope of the value they return, so the nesting of scopes decides where
 * a part lands. Paint is shared too: helpers leave their own Use behind, and the part that follows
 * sets its paint again.
 */
#include "content/kit/masonry.h"
#include "content/scenery/kinds/construction.h"
#include "content/scenery/kinds/shapes.h"

namespace bw::Scenery {
namespace {

constexpr Color kChurchStone = Color::Hex(0xb0a58e);
constexpr Color kCarvedStone = Color::Hex(0xc4baa3);

// The sides rise straight to `spring`, 0.8 of the width below the tip: for 1.3 by 3.12 that is
// 2.08, with the shoulders at 2.704. The height must exceed 0.8 of the width, or the sides would
// run below the foot.
Outline PointedArch(Vec2 size) {
    const float half = size.x / 2;
    const float spring = size.y - size.x * 0.8f;
    const float shoulder = Lerp(spring, size.y, 0.6f);
    return {{-half, 0},     {half, 0},
            {half, spring}, {half * 0.65f, shoulder},
            {0, size.y},    {-half * 0.65f, shoulder},
            {-half, spring}};
}

/// A window or door in a carved surround, on the wall of the current frame.
void AddArch(PieceBuilder& piece, Vec2 foot, Vec2 size, Pattern pattern, Color filling) {
    const auto here = piece.Moved({foot, 0});
    // Both outlines share a foot, so the surround shows 0.25 on either side and 0.35 at the top.
    // The filling must be the deeper of the two, or the larger outline would cover it.
    piece.Use(Pattern::Concrete, kCarvedStone).Extrude(PointedArch(size + Vec2{0.5f, 0.35f}), 0.16f);
    piece.Use(pattern, filling).Extrude(PointedArch(size), 0.22f);
    piece.Use(Pattern::Plain, kCarvedStone.Shaded(0.6f), Role::Detail);
    AddPanel(piece, Standing({}, {0.09f, size.y - 0.1f}), 0.13f);
}

void AddBlock(PieceBuilder& piece, Vec3 foot, Vec3 size) {
    const Outline plan = Rectangle({size.x, size.z});
    piece.Use(Pattern::Masonry, kChurchStone, Role::Body, 0);
    // The middle ring drops to half height on blocks under 3 m, which keeps the rings in order
    // from foot to top.
    piece.Loft({Ring::Level(plan, foot), Ring::Level(plan, foot + kUp * std::min(1.5f, size.y / 2)),
                Ring::Level(plan, foot + kUp * size.y)});
    piece.Collide(Substance::Stone, foot + kUp * size.y / 2.0f, size);
    piece.ShadeGround(foot, {size.x, size.z}, 2);
}

/// About the origin, with its ridge along x.
void AddNave(PieceBuilder& piece, Vec3 size) {
    AddBlock(piece, {}, size);
    const int bays = Divisions(size.x, 4.2f);
    for (const float yaw : {0.0f, 180.0f}) {
        const auto turned = piece.At({}, {0, yaw, 0});
        const auto face = piece.Moved(kForward * size.z / 2.0f);
        for (int bay = 0; bay < bays; ++bay) {
            AddArch(piece, {Mark(size.x, bay + 0.5f, bays), size.y * 0.3f}, {1.3f, size.y * 0.52f},
                    Pattern::Slate, Palette::kGlass.Shaded(0.6f));
        }
        piece.Use(Pattern::Masonry, kChurchStone.Shaded(0.94f));
        for (int bay = 0; bay <= bays; ++bay) {
            const float x = Mark(size.x - 0.8f, bay, bays);
            // The back reaches 0.05 into the wall at the foot and 0.03 at the top, so no gap opens
            // behind the slope.
            piece.TaperedBox({x, 0, 0.5f}, {0.7f, 1.1f}, {x, size.y * 0.82f, 0.12f}, {0.7f, 0.3f});
            piece.Collide(Substance::Stone, {x, size.y * 0.25f, 0.45f}, {0.7f, size.y * 0.5f, 0.9f});
        }
    }
    const auto top = piece.Moved(kUp * size.y);
    const Roof roof{.plan = {size.x, size.z}, .rise = size.z * 0.6f};
    piece.CollideWith(Substance::Stone, [&] {
        roof.AddSlopes(piece.Use(Pattern::Slate, Palette::kSlate));
        roof.AddGables(piece.Use(Pattern::Masonry, kChurchStone, Role::Body, 0));
    });
    roof.AddEaves(piece.Use(Pattern::Plain, kCarvedStone));
    roof.AddRidge(piece.Use(Pattern::Plain, Palette::kGunmetal));
}

void AddTower(PieceBuilder& piece, float width, float height) {
    AddBlock(piece, {}, {width, height, width});
    piece.Use(Pattern::Concrete, kCarvedStone);
    for (const float share : {0.33f, 0.7f, 1.0f})
        piece.Box(kUp * height * share, {width + 0.4f, 0.3f, width + 0.4f});
    for (int side = 0; side < 4; ++side) {
        const auto turned = piece.At({}, {0, 90.0f * static_cast<float>(side), 0});
        const auto face = piece.Moved(kForward * width / 2.0f);
        for (const float x : {-0.19f, 0.19f})
            AddArch(piece, {x * width, height * 0.75f}, {width * 0.18f, height * 0.18f}, Pattern::Plain,
                    Palette::kSoot);
        AddClock(piece, height * 0.58f);
        if (side == 0)
            AddArch(piece, {}, {width * 0.42f, height * 0.21f}, Pattern::Planks,
                    Palette::kWalnut.Shaded(0.8f));
        // Each turn adds the corner at its right end, 0.3 in from both faces, so four turns make
        // four pinnacles.
        const Vec3 corner{width / 2 - 0.3f, height, -0.3f};
        piece.Use(Pattern::Concrete, kCarvedStone).Cone(corner, corner + kUp * 2.2f, 0.5f, 0.02f, 4);
    }
    const float tip = height * 1.62f;
    piece.Use(Pattern::Slate, Palette::kSlate)
        .Lathe({{width * 0.56f, height + 0.15f}, {width * 0.36f, height * 1.1f}, {0.05f, tip}}, 8);
    piece.Use(Pattern::Plain, Palette::kGunmetal).Box(kUp * (tip + 0.7f), {0.13f, 2, 0.13f});
    piece.Box(kUp * (tip + 1.15f), {1, 0.13f, 0.13f});
}

}  // namespace

void Church(PieceBuilder& piece, const SceneryForm& form) {
    const float towerWidth = std::min(form.size.x * 0.58f, form.size.z / 2);
    {
        // Turned so that its ridge runs along z. In a form 12 wide and 30 long the tower is 6.96
        // wide: the nave runs from z = -15 to 8.04, where the tower begins and fills the rest up
        // to 15.
        const auto nave = piece.At(-kForward * towerWidth / 2.0f, {0, 90, 0});
        AddNave(piece, {form.size.z - towerWidth, form.size.y, form.size.x});
    }
    const auto tower = piece.Moved(kForward * (form.size.z - towerWidth) / 2.0f);
    AddTower(piece, towerWidth, form.size.y * 2.6f);
}

}  // namespace bw::Scenery
