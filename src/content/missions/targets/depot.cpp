/*
 * Builds the fuel and ammunition depot in two forms that share one model. Stores draws the whole
 * depot and BurntStores its wreck, and BuildDepot gives both to a ModelDestroy on a root with a
 * single box collider. BuildShelledDepot starts from that result, turns the box into an enlarged
 * trigger and adds a solid child of the true size.
 */
#include "content/missions/targets/depot.h"

#include "content/kit/lettering.h"
#include "content/missions/props.h"
#include "engine/physics/shapes.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/level/objectives/model_destroy.h"

namespace bw {
namespace {

constexpr Color kPostWood = Color::Hex(0x6e5c48);
constexpr Color kCrateGreen = Color::Hex(0x62674a);
constexpr float kDeck = 0.14f;
const Vec2 kPostReach{kDepotSize.x / 2 - 0.1f, kDepotSize.z / 2 - 0.1f};

void AddDrum(PieceBuilder& piece, Color color) {
    piece.Use(Pattern::Metal, color).Soften(0.5f).Cylinder({}, kUp * 0.9f, 0.3f, 10);
    // The band's radius is 0.01 more than the drum's, so that it shows on the outside.
    piece.Use(Pattern::Plain, Palette::kLinen.Shaded(0.85f))
        .Lathe({{0.31f, 0.36f}, {0.31f, 0.54f}}, 10, Ends::Open);
    // Softening is state of the builder, so it is put back for whatever is drawn next.
    piece.Soften(0);
}

void AddDrums(PieceBuilder& piece) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec3 place{-1.9f + 0.66f * static_cast<float>(column), kDeck,
                             1.15f - 0.74f * static_cast<float>(row)};
            // The front row is one drum high, so the stacks behind it show. Each later row has one
            // single drum, where row + column divides by 3: column 2 in row 1, column 1 in row 2,
            // column 0 in row 3. That makes 18 drums.
            for (int tier = 0; tier < (row > 0 && (row + column) % 3 != 0 ? 2 : 1); ++tier) {
                // The step is 0.01 more than a drum's height, which keeps the ends of stacked
                // drums from coinciding.
                const auto here = piece.Moved(place + kUp * 0.91f * static_cast<float>(tier));
                AddDrum(piece, (row + column * 2 + tier) % 4 == 3 ? kEnemyPaint : Palette::kSignalRed);
            }
        }
    }
    piece.Occlude({-1.25f, 0.5f, 0}, {1.4f, 0.9f, 2.2f});
}

void AddCrates(PieceBuilder& piece) {
    const Vec3 size{0.92f, 0.45f, 0.85f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            // Stacks rise toward the back: 2 and 2 crates, then 3 and 2, then 4 and 4. The tallest
            // ends at 0.14 + 4 * 0.45 = 1.94, below the eaves at 2.6.
            for (int tier = 0; tier < 2 + row - column * (row % 2); ++tier) {
                const Vec3 place =
                    Vec3{0.62f, kDeck + size.y / 2, 1} + Vec3(column, tier, -row) * Vec3{1.02f, size.y, 1};
                // The grid leaves room for this twist: at 5 degrees a crate takes up about 0.99 by
                // 0.93 of its 1.02 by 1 place.
                const auto here = piece.At(place, {0, piece.rng.Float(-5, 5), 0});
                // Slightly smaller than its place, so the yellow stripe and the metal straps,
                // drawn at full size, stand out by 0.01.
                piece.Use(Pattern::Planks, kCrateGreen, Role::Body, 0.1f).Box({}, size - 0.02f, 0.02f);
                piece.Use(Pattern::Plain, Palette::kSignalYellow, Role::Detail)
                    .Box({}, {0.4f, 0.09f, size.z});
                piece.Paint(Palette::kGunmetal);
                for (const float x : {-0.34f, 0.34f}) piece.Box(kRight * x, {0.04f, size.y, size.z});
            }
        }
    }
}

void AddDeck(PieceBuilder& piece) {
    piece.Use(Pattern::Planks, kPostWood).Box(kUp * (kDeck / 2), {kDepotSize.x, kDeck, kDepotSize.z});
}

void Stores(PieceBuilder& piece) {
    piece.ShadeGround({}, {kDepotSize.x, kDepotSize.z}, 0.8f);
    AddDeck(piece);
    piece.Mirrored([&](float) {
        for (const float z : {kPostReach.y, -kPostReach.y}) {
            // The posts and braces use the wood that AddDeck has just set, so the deck must come
            // first.
            piece.Box({kPostReach.x, kDepotSize.y / 2, z}, {0.15f, kDepotSize.y, 0.15f});
            piece.Beam({kPostReach.x, kDepotSize.y - 0.7f, z}, {kPostReach.x - 0.7f, kDepotSize.y, z},
                       Vec2{0.08f});
        }
    });
    piece.Use(Pattern::Corrugated, kEnemyPaint)
        .TaperedBox(kUp * kDepotSize.y, {5.7f, 4.3f}, kUp * (kDepotSize.y + 0.8f), {4.2f, 0.1f});
    const Vec3 sign{0, kDepotSize.y - 0.26f, kPostReach.y + 0.1f};
    piece.Use(Pattern::Plain, Palette::kSignalRed).Box(sign, {2.1f, 0.46f, 0.04f});
    piece.Use(Pattern::Plain, Palette::kLinen, Role::Detail);
    // The board's face is 0.02 before its centre, so the letters clear it by 0.005.
    AddLettering(piece, "DANGER", sign + kForward * 0.025f, 0.28f);
    AddDrums(piece);
    AddCrates(piece);
}

void BurntStores(PieceBuilder& piece) {
    piece.Blot(Pattern::Dirt, Palette::kSoot.WithAlpha(0.9f), {}, {5, 4.2f});
    piece.Collide(Substance::Wood, kUp * 0.45f, {kDepotSize.x, 0.9f, kDepotSize.z});
    Charred(piece, [&] {
        Rng& rng = piece.rng;
        AddDeck(piece);
        piece.Mirrored([&](float) {
            for (const float z : {kPostReach.y, -kPostReach.y}) {
                piece.Beam({kPostReach.x, 0, z}, {kPostReach.x + 0.3f, rng.Float(0.8f, 2.1f), z * 1.1f},
                           Vec2{0.15f}, kForward);
            }
        });
        piece.Use(Pattern::Corrugated, kEnemyPaint)
            .Beam({2.5f, 1.1f, -0.7f}, {0.2f, 0.2f, -0.4f}, {2, 0.05f});
        piece.Beam({-1.2f, 0.2f, -2.3f}, {-1.4f, 1.1f, -0.7f}, {1.8f, 0.05f});
        for (int i = 0; i < 8; ++i) {
            // A drum is drawn from its base, so this tips it about the base's middle. Lying flat,
            // with a radius of 0.3 and its axis 0.28 above the deck, it rests on the boards with a
            // slight dent.
            const auto thrown = piece.At({rng.Float(-2, 1.6f), kDeck + 0.28f, rng.Float(-0.6f, 1.4f)},
                                         {rng.Float(55, 90), rng.Float(0, 360), 0});
            AddDrum(piece, Palette::kSignalRed);
        }
        ScatterDebris(piece, kCrateGreen, {4.2f, 3.6f}, 36);
    });
}

}  // namespace

Object& BuildDepot() {
    Object& root = Object::Make("Depot");
    root.SetLayer(Layer::ObjectiveModel);
    root.SetTag(Tag::Wood);
    root.Add<BoxShape>(kDepotSize, kUp * (kDepotSize.y / 2));
    AddFixedPart(root, "Stores", Stores);
    auto& model = root.Add<ModelDestroy>();
    model.DestroyBody = AddWreck(root, BurntStores);
    // The fire is built on the wreck, not on the root, so DestroyBody has to be set first.
    model.Fire = AddFire(*model.DestroyBody, kUp * 0.6f, 2.8f);
    return root;
}

Object& BuildShelledDepot() {
    // How far the strike box reaches past the solid on each side, so that a shell meets the
    // trigger before the depot's own bounds.
    constexpr float kMargin = 0.4f;
    Object& root = BuildDepot();
    BoxShape& strike = *root.Get<BoxShape>();
    strike.SetTrigger(true);
    // The box keeps its centre, so it becomes 5.8 by 3 by 4.4 and its extra height is split, 0.2
    // above the roof line and 0.2 below the ground.
    strike.SetSize(kDepotSize + Vec3{2 * kMargin, kMargin, 2 * kMargin});
    // A trigger stops nothing, so tanks need this second box; it keeps the depot's exact size.
    Object& solid = root.AddChild("Solid");
    solid.SetLayer(Layer::TankBody);
    solid.Add<BoxShape>(kDepotSize, kUp * (kDepotSize.y / 2));
    return root;
}

}  // namespace bw
