/*
 * Builds the sea and what stands at its edge: water, quay, steps, pier, rocks and a lighthouse.
 * Quay and steps share one frame, with the quay's top at height 0 and its face at z = 0, the
 * ground behind it at negative z and the steps in front. Most shapes go into a PieceBuilder and
 * stay still, while AddWavelets adds a child object whose Swell component shifts a texture each
 * frame. Stone and weed colours are blended by height, so walls and steps turn green towards the
 * water alike.
 */
#include "content/scenery/kinds/construction.h"
#include "content/scenery/kinds/shapes.h"
#include "engine/core/noise.h"
#include "engine/render/model.h"
#include "engine/scene/clock.h"

namespace bw::Scenery {
namespace {

constexpr int kWaterCells = 24;
constexpr Color kWeed = Color::Hex(0x39432f);
constexpr Color kQuayStone = Color::Hex(0x8d887c);
/// A wall along the water, too high to walk over and low enough to jump.
const Vec2 kKerbSize{0.4f, 0.42f};

/// Moves a sheet of wavelets over the water.
class Swell final : public Component {
public:
    // Has to be set before the first frame, since OnFrame uses it without a check; AddWavelets
    // does so straight after adding the component.
    Ref<Model> wavelets;
    Vec2 drift;  ///< In repeats of the texture a second.

private:
    void OnFrame() override {
        const float now = Clock::SceneTime();
        // fract drops whole repeats, which cannot be seen on a tiling texture, and keeps the
        // offset from growing with scene time. At 100 seconds a drift of -0.024 gives -2.4, which
        // becomes 0.6. The sines add a slow circling to the steady drift.
        wavelets->material.uvOffset =
            glm::fract(drift * now + 0.012f * Vec2{std::sin(now * 0.9f), std::cos(now * 0.7f)});
    }
};

TexturePtr WaveletTexture() {
    constexpr int kSize = 256;
    // The static is filled once, on the first call, and later calls share that texture, so the
    // noise is not computed again for another stretch of water.
    static const TexturePtr texture = [] {
        Bitmap bitmap(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float wave = TilingFractalNoise(Vec2(x, y) / float{kSize}, {11, 24}, 3, 41);
                const Color shade =
                    Lerp(Palette::kWater.Shaded(0.6f), Color::Hex(0x9db8be), Fraction(0.35f, 0.8f, wave));
                // Opacity climbs within a narrow band of the noise, so crests stand out sharply:
                // 0.66 gives 0.4, 0.68 gives 0.55 and 0.7 gives 0.7.
                bitmap.at(x, y) = shade.WithAlpha(0.4f + 0.3f * Fraction(0.66f, 0.7f, wave));
            }
        }
        return std::make_shared<const Texture>(Texture{std::move(bitmap)});
    }();
    return texture;
}

/// The face of a wall that goes down from height 0 into the water, green where the tide reaches.
void AddSeaWall(PieceBuilder& piece, float length, float depth) {
    const int bays = Divisions(length, 6);
    piece.Use(Pattern::Masonry, kQuayStone, Role::Floor);
    piece.Rework(
        [&] {
            for (int bay = 0; bay < bays; ++bay) {
                // Colour is set per vertex, so the wall is cut into bands to give the green
                // somewhere to start. At depth 4 the edges lie at 0, -0.48, -1.2 and -4: the
                // second is still bare stone, the third is a little over half green. A single tall
                // panel would blend from the very top.
                for (const auto& [low, high] : {std::pair{0.12f, 0.0f}, {0.3f, 0.12f}, {1.0f, 0.3f}})
                    AddPanel(piece,
                             {{Mark(length, bay, bays), -depth * low},
                              {Mark(length, bay + 1, bays), -depth * high}},
                             0);
            }
        },
        [](Vertex& vertex) {
            vertex.color = Lerp(kQuayStone, kWeed, Fraction(-0.7f, -1.6f, vertex.position.y));
        });
}

void AddKerb(PieceBuilder& piece, float length, float z, Finish finish, Substance substance) {
    const int blocks = Divisions(length, 3);
    piece.Use(finish.pattern, finish.color, Role::Body, 0.06f);
    for (int i = 0; i < blocks; ++i) {
        // Blocks are 0.04 shorter than their share, which leaves a joint between neighbours. The
        // collider below runs the whole length in one box, so nothing catches in the joints.
        const Vec2 plan{length / static_cast<float>(blocks) - 0.04f, kKerbSize.x};
        const Vec3 foot{Mark(length, i + 0.5f, blocks), 0, z};
        piece.TaperedBox(foot, plan, foot + kUp * kKerbSize.y, plan - Vec2{0, 0.08f});
    }
    piece.Collide(substance, {0, kKerbSize.y / 2, z}, {length, kKerbSize.y, kKerbSize.x});
}

}  // namespace

void Water(PieceBuilder& piece, const SceneryForm& form) {
    piece.Use(Pattern::Waves, kWhite, Role::Floor);
    piece.Grid(IVec2{kWaterCells}, [&](Vec2 share) {
        const Vec3 position = form.size * Vec3{share.x - 0.5f, 0, share.y - 0.5f};
        return Vertex{.position = position,
                      .color = Palette::kWater.Shaded(0.8f + 0.25f * SmoothNoise(share * 9.0f, 3))};
    });
}

void AddWavelets(Object& root, const SceneryForm& form) {
    constexpr float kRepeat = 11;
    MeshBuilder sheet;
    const Vec3 half = form.size / 2.0f;
    sheet.Vary(0).Quad({-half.x, 0, -half.z}, {-half.x, 0, half.z}, {half.x, 0, half.z},
                       {half.x, 0, -half.z});
    // Aslant, so that their repeats never line up with those of the water beneath.
    for (Vertex& vertex : sheet.mesh().vertices)
        vertex.uv = (vertex.uv + 0.37f * Vec2{-vertex.uv.y, vertex.uv.x}) / kRepeat;

    // The sheet floats slightly above height 0, so that it does not fight with the water's own
    // surface for depth.
    Object& surface = root.AddChild("Wavelets", kUp * 0.06f);
    auto& model = surface.Add<Model>(
        sheet.Finish(),
        Material{.texture = WaveletTexture(), .blend = Blend::Alpha, .twoSided = true, .decal = true});
    // A shadow from this sheet would fall on the water just beneath it.
    model.castsShadow = false;
    auto& swell = surface.Add<Swell>();
    swell.wavelets = model;
    swell.drift = {0.011f, -0.024f};
}

void Quay(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    AddSeaWall(piece, size.x, size.y);
    // The box is centred half a depth behind the face, so its front lies at z = 0 and its top at
    // height 0.
    piece.Collide(Substance::Stone, {0, -size.y / 2, -size.z / 2}, size);
    // Odd variants end here as a bare wall without kerb, fenders or bollards.
    if (form.variant % 2 == 1) return;

    AddKerb(piece, size.x, -kKerbSize.x / 2, {Pattern::Concrete, kQuayStone.Shaded(1.15f)}, Substance::Stone);
    const int fenders = Divisions(size.x, 5);
    for (int i = 0; i < fenders; ++i) {
        const float x = Mark(size.x, i + 0.5f, fenders);
        piece.Use(Pattern::Planks, kTarredWood.Shaded(0.6f), Role::Floor)
            .Box({x, -1.2f, 0.15f}, {0.3f, 2.9f, 0.3f});
        // Bollards stand at fenders 1, 4, 7 and so on, so a quay with a single fender gets none.
        // At z -0.95 they are behind the kerb, which ends at -0.4.
        if (i % 3 != 1) continue;
        const auto here = piece.Moved({x, 0, -0.95f});
        Bollard(piece, {});
    }
}

void QuaySteps(PieceBuilder& piece, const SceneryForm& form) {
    constexpr float kLanding = 1.5f;
    const Vec3 size = form.size;
    // The landing takes 1.5 at the +x end, but never more than half the length: at size.x 6 the
    // flight ends at x = 1.5, at size.x 2 it ends at 0.
    const Vec3 top{size.x / 2 - std::min(kLanding, size.x / 2), 0, size.z / 2};
    const Vec3 bottom{-size.x / 2, -size.y, size.z / 2};
    const int steps = Divisions(size.y, 0.22f);
    const float going = (top.x - bottom.x) / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        // The share is (i + 0.5) / steps, so treads lie half a rise off both ends. With 10 steps
        // over 2.2 the first is 0.11 above the bottom and the last 0.11 below the landing.
        const Vec3 tread = Lerp(bottom, top, 0.5f + Mark(1, i + 0.5f, steps));
        piece.Use(Pattern::Masonry, Lerp(kQuayStone, kWeed, Fraction(-0.8f, -2, tread.y)), Role::Floor);
        // Each step is a block as deep as the whole flight, so no gap opens beneath the treads.
        piece.Box(tread - kUp * size.y / 2.0f, {going, size.y, size.z});
    }
    AddSolid(piece, Substance::Stone, {(top.x + size.x / 2) / 2, -size.y, size.z / 2},
             {size.x / 2 - top.x, size.y, size.z});
    // Collision is a smooth ramp through the middle of the treads; the step blocks themselves add
    // none.
    CollideSlope(piece, Substance::Stone, bottom, top, size.z);
}

void Pier(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    const Finish baulk{Pattern::Cloth, kTarredWood.Shaded(0.8f)};
    piece.Use(Pattern::Planks, Color::Hex(0x857560), Role::Floor);
    AddSolid(piece, Substance::Wood, -kUp * 0.3f, {size.x, 0.3f, size.z});
    const int bents = Divisions(size.x, 4);
    for (const float side : {-1.0f, 1.0f}) {
        AddKerb(piece, size.x, side * (size.z - kKerbSize.x) / 2, baulk, Substance::Wood);
        piece.Use(Pattern::Planks, kTarredWood.Shaded(0.6f), Role::Floor);
        // Counting from 1 leaves out piles at the -x end, which also gets no kerb and so stays
        // open to walk on.
        for (int i = 1; i <= bents; ++i) {
            const Vec3 head{Mark(size.x, i, bents), 0.9f, side * (size.z / 2 + 0.15f)};
            piece.Cylinder(head - kUp * size.y, head, 0.2f, 6);
            // The brace runs from 0.4 below the deck down to 2.1 below it, one bay back, where the
            // previous pile stands.
            piece.Beam(head - kUp * 1.3f, head - Vec3{size.x / static_cast<float>(bents), 3, 0}, Vec2{0.14f});
        }
    }
    // Turned by 90 degrees, the same kerb helper closes the +x end. Its length leaves out both
    // side kerbs, so the corners do not overlap.
    const auto end = piece.At(kRight * size.x / 2.0f, {0, 90, 0});
    AddKerb(piece, size.z - 2 * kKerbSize.x, -kKerbSize.x / 2, baulk, Substance::Wood);
}

void Bollard(PieceBuilder& piece, const SceneryForm&) {
    piece.Use(Pattern::Metal, Palette::kGunmetal).Soften(0.6f);
    piece.Lathe({{0.27f, 0}, {0.18f, 0.12f}, {0.17f, 0.48f}, {0.27f, 0.58f}, {0.16f, 0.7f}}, 7);
    piece.Collide(Substance::Metal, kUp * 0.35f, {0.36f, 0.7f, 0.36f});
    piece.ShadeGround({}, Vec2{0.3f}, 0.4f);
}

void Rocks(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    for (int i = Divisions(size.x, size.z * 0.22f); i > 0; --i) {
        const float across = piece.rng.Float(-1, 1);
        piece.Use(Pattern::Concrete, kQuayStone.Shaded(piece.rng.Float(0.65f, 1)), Role::Body, 0.06f);
        // Rocks far from the middle line are set lower, which heaps them into a ridge: at `across`
        // 0.5 the centre is at a quarter of the height and 0.175 of the depth to the side.
        piece.Lump(size * Vec3{piece.rng.Float(-0.5f, 0.5f), 0.5f * (1 - std::abs(across)), 0.35f * across},
                   Vec3{size.z * 0.3f, size.y * 0.55f, size.z * 0.28f} * piece.rng.Float(0.7f, 1.1f), 0.3f, 5,
                   3);
    }
    piece.Collide(Substance::Stone, kUp * size.y * 0.4f, size * Vec3{1, 0.8f, 0.7f});
}

void Lighthouse(PieceBuilder& piece, const SceneryForm&) {
    constexpr int kSides = 12, kBands = 5;
    constexpr float kGallery = 18;
    AddDrum(piece.Use(Pattern::Masonry, kQuayStone), Substance::Stone, {{3.5f, 0}, {3.3f, 2.8f}, {2.8f, 3}},
            kSides);
    // Returns radius and height at the foot of a band, so band + 1 gives its top. Neighbours share
    // that edge and meet without a gap; each band is 3 high and 0.2 narrower at the top.
    const auto wallAt = [](int band) {
        return Lerp(Vec2{2.8f, 3}, Vec2{1.8f, kGallery}, static_cast<float>(band) / kBands);
    };
    for (int band = 0; band < kBands; ++band) {
        piece.Use(Pattern::Plaster, band % 2 == 0 ? Palette::kLinen : Palette::kSignalRed).Soften(0.6f);
        piece.CollideWith(Substance::Stone, [&] {
            piece.Lathe({wallAt(band), wallAt(band + 1)}, kSides, Ends::Open);
        });
        // The box is centred half way up its band and its front lies at the wall's radius there,
        // 2.7 in the lowest band.
        piece.Use(Pattern::Plain, Palette::kSoot)
            .Box({0, wallAt(band).y + 1.5f, wallAt(band).x - 0.3f}, {0.5f, 0.9f, 0.4f});
    }
    piece.Use(Pattern::Planks, Color::Hex(0x3f5a4c)).Box({0, 1.1f, 3.25f}, {1.1f, 2.2f, 0.4f});
    piece.Use(Pattern::Concrete, Palette::kLinen)
        .Lathe({{1.8f, kGallery - 0.7f}, {2.7f, kGallery}, {2.7f, kGallery + 0.2f}}, kSides);
    AddRailing(piece, Circuit(2.6f, kGallery + 0.2f, kSides));
    piece.Use(Pattern::Plain, Color::Hex(0xfff0b4)).Cylinder(kUp * kGallery, kUp * (kGallery + 2.8f), 1.25f);
    piece.Use(Pattern::Metal, Color::Hex(0x44604f)).Cylinder(kUp * kGallery, kUp * (kGallery + 1.1f), 1.4f);
    // The bars stand on a circle of 1.28 round the lamp's 1.25 and end at its top, where the roof
    // starts with a wider radius of 1.6.
    for (const Vec3& bar : Circuit(1.28f, kGallery, 8)) piece.Cylinder(bar, bar + kUp * 2.8f, 0.07f, 3);
    piece.Lathe({{1.6f, kGallery + 2.8f},
                 {1.1f, kGallery + 3.6f},
                 {0.15f, kGallery + 4.1f},
                 {0.03f, kGallery + 5.2f}},
                8);
}

}  // namespace bw::Scenery
