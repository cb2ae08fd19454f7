/*
 * Paints square repeating textures in code, each on the first request for it. TextureOf finds the
 * pattern's row in kRecipes and hands it to Paint, which calls the row's painter for every texel,
 * with uv between 0 and 1, and averages what it stored. The painters blend tiling noise, courses
 * of blocks from BlockAt and overlapping discs from DabAt. Opposite edges meet because cell counts
 * are whole and coordinates wrap, so a new painter must keep to both.
 */
#include "content/kit/patterns.h"

#include <array>

#include "engine/core/noise.h"

namespace bw {
namespace {

/// The size at which the renderer can draw different textures in one call.
constexpr int kSize = 256;

Color Grey(float value) {
    return {value, value, value};
}

/// About -0.5 to 0.5.
float Mottle(Vec2 uv, IVec2 cells, int octaves, std::uint32_t seed) {
    return TilingFractalNoise(uv, cells, octaves, seed) - 0.5f;
}
float Speckle(Vec2 uv) {
    // Cuts uv into whole texels, so each of the 256 by 256 has its own value, with no blending
    // between neighbours.
    return CellNoise(IVec2(uv * float{kSize}), 77) - 0.5f;
}

/// The place of a point in courses of blocks.
struct Block {
    Vec2 inside;     ///< 0..1 across the block.
    float edge = 0;  ///< Distance to its nearest joint, in block heights.
    float tone = 0;  ///< The block's own value, -0.5..0.5.
    float hue = 0;   ///< Another.
};

/// Every other course is shifted by half a block, and each by up to `disorder` blocks more.
Block BlockAt(Vec2 uv, IVec2 count, float disorder = 0, float rounding = 0) {
    // For Brick's {8, 22}, uv (0.5, 0.07) gives a rise of 1.54, so row 1 with a shift of 0.5. The
    // run is then 4.5, the cell (4, 1), inside (0.5, 0.54) and edge 0.46.
    const float rise = Wrap(uv.y, 1) * static_cast<float>(count.y);
    const int row = static_cast<int>(rise);
    const float shift = static_cast<float>(row % 2) / 2 + disorder * CellNoise({0, row}, 5);
    // Wrapping after the shift lets a block cut by the right border go on at the left with the
    // same cell, and so the same tone and hue.
    const float run = Wrap(uv.x * static_cast<float>(count.x) + shift, static_cast<float>(count.x));
    const IVec2 cell{static_cast<int>(run), row};
    const Vec2 inside = glm::fract(Vec2{run, rise});
    // Scaling by the ratio of the counts turns the distance across into block heights, so upright
    // and level joints come out equally wide. For Brick the factor is 22 / 8 = 2.75.
    const Vec2 toJoint =
        glm::min(inside, 1.0f - inside) * Vec2{static_cast<float>(count.y) / static_cast<float>(count.x), 1};
    // Near a corner the distance is taken to an arc. With a rounding of 0.25 the very corner gives
    // 0.25 - 0.354 = -0.104, which the painters draw as joint. A rounding of zero never takes this
    // branch.
    const float edge = toJoint.x < rounding && toJoint.y < rounding ? rounding - Length(rounding - toJoint)
                                                                    : std::min(toJoint.x, toJoint.y);
    return {inside, edge, CellNoise(cell, 1) - 0.5f, CellNoise(cell, 2) - 0.5f};
}

/// Scattered discs that overlap like leaves or pebbles.
struct Dab {
    Vec2 offset{2};  ///< From the middle of the topmost one, in its radii; longer than 1 between them.
    float tone = 0;  ///< 0..1; the higher lies on top.
};

Dab DabAt(Vec2 uv, IVec2 count, float radius) {
    const Vec2 point = uv * Vec2(count);
    Dab top;
    // A disc's middle lies inside its own cell, so the nine cells around the point suffice as long
    // as the radius is at most one cell.
    for (int i = 0; i < 9; ++i) {
        const IVec2 cell = IVec2(point) + IVec2{i % 3 - 1, i / 3 - 1};
        // Cells past the border take the noise of the opposite side, which makes the discs tile.
        // Adding the count first keeps cell -1 from leaving a negative remainder.
        const IVec2 id = (cell + count) % count;
        const float tone = CellNoise(id, 3);
        if (tone < top.tone) continue;
        const Vec2 offset = (point - Vec2(cell) - Vec2{CellNoise(id, 4), CellNoise(id, 5)}) / radius;
        if (glm::dot(offset, offset) < 1) top = {offset, tone};
    }
    // Where no disc covers the point, the tone is still 0. Foliage and Gravel test for that to
    // paint the gaps.
    return top;
}

// Green keeps the value while red and blue part: 0.5 with a warmth of -0.1 gives 0.45, 0.5, 0.55,
// a cool grey.
Color Warmed(float value, float warmth) {
    return {value * (1 + warmth), value, value * (1 - warmth)};
}

Color Brick(Vec2 uv) {
    const Block block = BlockAt(uv, {8, 22});
    const float grime = 1 + 0.3f * Mottle(uv, {3, 3}, 3, 1) + 0.08f * Speckle(uv);
    const Color brick =
        Color{0.74f, 0.5f + 0.1f * block.hue, 0.42f + 0.06f * block.hue}.Shaded(1 + 0.34f * block.tone);
    // The grime comes after the blend, so it runs over mortar and brick alike.
    return Lerp(Color{0.8f, 0.72f, 0.66f}, brick, Fraction(0.03f, 0.12f, block.edge)).Shaded(grime);
}

Color Masonry(Vec2 uv) {
    // Bends the lookup so that joints wander, by about a tenth of a block at most. The noise
    // itself tiles, so the bent borders still meet.
    const Vec2 warp = Vec2{Mottle(uv, {9, 9}, 2, 2), Mottle(uv, {7, 7}, 2, 3)} * Vec2{0.035f, 0.022f};
    const Block block = BlockAt(uv + warp, {6, 11}, 0.7f, 0.25f);
    const float face =
        0.83f + 0.22f * block.tone + 0.07f * (block.inside.y - 0.5f) + 0.14f * Mottle(uv, {24, 24}, 2, 4);
    return Warmed(Lerp(0.58f, face, Fraction(0.01f, 0.1f, block.edge)), 0.07f * block.hue);
}

Color Plaster(Vec2 uv) {
    // With 22 cells across and 2 up, the noise is drawn out into upright streaks.
    const float streaks = Mottle(uv, {22, 2}, 2, 6);
    const float blotch = Fraction(0.1f, 0.13f, Mottle(uv, {5, 5}, 5, 9));
    return Warmed(
        0.92f + 0.1f * Mottle(uv, {4, 4}, 4, 5) + 0.05f * streaks - 0.035f * blotch + 0.035f * Speckle(uv),
        0.012f * blotch);
}

Color RoofTile(Vec2 uv) {
    const Block block = BlockAt(uv, {12, 10});
    const float across = 2 * block.inside.x - 1;
    const float lip = 0.16f * across * across;  // Each tile's lower edge is rounded.
    const float above = block.inside.y - lip;
    // Below the lip the tile underneath shows, in shadow. The lip is 0.16 high at a tile's sides
    // and 0 in its middle, so at a height of 0.1 the sides are dark and the middle is lit.
    const float shade = above < 0 ? 0.58f
                                  : Lerp(1.0f, 0.66f, Fraction(0.55f, 1, above)) *
                                        Lerp(0.78f, 1, Fraction(1, 0.75f, std::abs(across)));
    return Warmed((0.87f + 0.2f * block.tone + 0.2f * Mottle(uv, {3, 3}, 3, 7)) * shade, 0.08f * block.hue);
}

Color Slate(Vec2 uv) {
    const Block block = BlockAt(uv, {10, 12}, 0.2f);
    const float shade = Lerp(1.0f, 0.62f, Fraction(0.75f, 1, block.inside.y)) *
                        Lerp(0.72f, 1, Fraction(0, 0.09f, block.inside.x));
    return Warmed((0.84f + 0.2f * block.tone + 0.18f * Mottle(uv, {3, 3}, 3, 8)) * shade, 0.05f * block.hue);
}

Color Cobble(Vec2 uv) {
    const Vec2 warp = Vec2{Mottle(uv, {11, 11}, 2, 10), Mottle(uv, {9, 9}, 2, 11)} * 0.016f;
    // Swapping the axes runs the courses along v, 14 of them side by side with 10 stones in each.
    const Block block = BlockAt(Vec2{uv.y, uv.x} + warp, {10, 14}, 0.6f, 0.36f);
    const float stone =
        (0.84f + 0.22f * block.tone + 0.06f * Speckle(uv)) * Lerp(0.86f, 1, Fraction(0, 0.3f, block.edge));
    const Color joint = Warmed(0.58f + 0.3f * Mottle(uv, {3, 3}, 2, 12), 0.08f);
    return Lerp(joint, Warmed(stone, 0.07f * block.hue), Fraction(0.01f, 0.1f, block.edge));
}

/// Thin wandering lines, here and there.
float Cracks(Vec2 uv, std::uint32_t seed) {
    // A crack follows the line where the noise crosses zero, and the second, coarser noise lets it
    // show only in patches.
    return Fraction(0.007f, 0, std::abs(Mottle(uv, {4, 4}, 4, seed))) *
           Fraction(0.05f, 0.2f, Mottle(uv, {3, 3}, 1, seed + 9));
}

Color Paving(Vec2 uv) {
    const Block block = BlockAt(uv, {4, 5});
    const float face = 0.88f + 0.13f * block.tone + 0.13f * Mottle(uv, {8, 8}, 4, 13) + 0.05f * Speckle(uv) -
                       0.2f * Cracks(uv, 14);
    return Warmed(Lerp(0.58f, face, Fraction(0.005f, 0.035f, block.edge)), 0.04f * block.hue);
}

Color Asphalt(Vec2 uv) {
    return Grey(0.84f + 0.2f * Mottle(uv, {4, 4}, 5, 15) + 0.16f * Speckle(uv) - 0.3f * Cracks(uv, 16));
}

Color Grass(Vec2 uv) {
    const Dab clump = DabAt(uv, {44, 44}, 0.8f);
    const float patch = Mottle(uv, {5, 5}, 3, 17);
    // One noise drives both brightness and warmth, so the paler patches are also the yellower
    // ones.
    return Warmed(0.72f + 0.19f * clump.tone + 0.2f * patch + 0.1f * Speckle(uv), 0.14f * patch);
}

Color Dirt(Vec2 uv) {
    const Dab pebble = DabAt(uv, {26, 26}, 0.3f);
    const float earth = 0.8f + 0.3f * Mottle(uv, {6, 6}, 5, 18) + 0.1f * Speckle(uv);
    // Discs of lower tone are left as earth. They cannot hide a pebble, since the higher tone lies
    // on top.
    return pebble.tone > 0.55f ? Warmed(0.9f + 0.12f * pebble.offset.y, -0.05f) : Grey(earth);
}

Color Planks(Vec2 uv) {
    constexpr float kBoards = 10;
    const float board = std::floor(uv.x * kBoards);
    const float tone = CellNoise({static_cast<int>(board), 0}, 19) - 0.5f;
    // Each board slides its grain along by its own tone, so the grain does not run on from one
    // board to the next.
    const float grain = Mottle(uv + Vec2{0, tone}, {70, 3}, 2, 20);
    // The groove lies along one side of each board: at uv.x 0.305 the place in board 3 is 0.05,
    // which darkens it to about 0.72.
    return Warmed((0.86f + 0.18f * tone + 0.22f * grain) *
                      Lerp(0.55f, 1, Fraction(0.02f, 0.1f, uv.x * kBoards - board)),
                  0.04f * tone);
}

Color Concrete(Vec2 uv) {
    // Four seams a repeat, each one texel thick: the first row lies at 0.0078 and gets a strength
    // of 0.61, the second at 0.023 and gets none.
    const float seam = Fraction(0.02f, 0, Wrap(uv.y * 4, 1));
    return Grey(0.88f + 0.17f * Mottle(uv, {4, 4}, 5, 21) + 0.08f * Mottle(uv, {26, 2}, 2, 22) +
                0.06f * Speckle(uv) - 0.12f * seam - 0.18f * Cracks(uv, 23));
}

Color Metal(Vec2 uv) {
    const float rust = Fraction(0.06f, 0.2f, Mottle(uv, {6, 4}, 5, 24));
    return Lerp(Grey(0.86f + 0.14f * Mottle(uv, {12, 3}, 3, 25)), Color{0.92f, 0.66f, 0.52f}, rust * 0.8f)
        .Shaded(1 + 0.05f * Speckle(uv));
}

Color Corrugated(Vec2 uv) {
    // The 20 waves must stay a whole number, or a ridge would break at the border.
    return Metal(uv).Shaded(0.88f + 0.13f * std::sin(uv.x * 2 * kPi * 20));
}

Color Cloth(Vec2 uv) {
    // A wave spans four texels, whose centres fall at sines of 0.71 either way. The weave is thus
    // a checker of two by two texels, at plus and minus 0.5.
    const float weave = std::sin(uv.x * 2 * kPi * 64) * std::sin(uv.y * 2 * kPi * 64);
    return Grey(0.88f + 0.07f * weave + 0.2f * Mottle(uv, {5, 7}, 4, 26) + 0.07f * Speckle(uv));
}

Color Foliage(Vec2 uv) {
    // The sway can push u slightly below 0, where the cast in DabAt would round toward zero and
    // pick the wrong cell. One whole repeat more avoids that and leaves the pattern the same.
    const Dab leaf = DabAt(uv + Vec2{Mottle(uv, {40, 40}, 1, 27), 0} * 0.02f + Vec2{1, 0}, {24, 28}, 0.72f);
    if (leaf.tone == 0) return Warmed(0.5f, -0.1f);
    return Warmed(0.58f + 0.34f * leaf.tone + 0.07f * leaf.offset.y + 0.16f * Mottle(uv, {4, 4}, 2, 28),
                  0.12f * (leaf.tone - 0.6f));
}

Color Gravel(Vec2 uv) {
    const Dab stone = DabAt(uv, {46, 46}, 0.62f);
    const float patch = 0.2f * Mottle(uv, {4, 4}, 3, 29);
    if (stone.tone == 0) return Grey(0.62f + patch);
    return Warmed(0.66f + 0.26f * stone.tone + 0.06f * stone.offset.y + patch, 0.06f * (stone.tone - 0.5f));
}

Color Slabs(Vec2 uv) {
    const Block block = BlockAt(uv, {2, 2});
    const float oil = Fraction(0.12f, 0.3f, Mottle(uv, {5, 5}, 4, 30));
    const float face = 0.88f + 0.08f * block.tone + 0.14f * Mottle(uv, {8, 8}, 4, 31) + 0.07f * Speckle(uv) -
                       0.12f * oil - 0.18f * Cracks(uv, 32);
    // The limits are in block heights, so large slabs need small ones: 0.012 of a 3.5 m slab is
    // about 4 cm.
    return Grey(Lerp(0.6f, face, Fraction(0.002f, 0.012f, block.edge)));
}

Color Plates(Vec2 uv) {
    const Block block = BlockAt(uv, {2, 4});
    // Both axes are in units of 1/32 of the repeat, since a plate is a quarter of it high and is
    // scaled by 8. That keeps the rivets round.
    const Vec2 toRivet{Wrap(uv.x * 32, 1) - 0.5f, (block.inside.y - 0.08f) * 8};
    // The factor makes rust strongest at a plate's top and lets it fade to nothing at its foot.
    const float rust = Fraction(0.05f, 0.3f, Mottle(uv, {20, 3}, 3, 33)) * block.inside.y;
    const float steel =
        0.88f + 0.09f * block.tone + 0.1f * Mottle(uv, {5, 5}, 4, 34) - (Length(toRivet) < 0.22f ? 0.16f : 0);
    return Lerp(Grey(steel), Color{0.85f, 0.6f, 0.45f}, rust * 0.8f)
        .Shaded(Lerp(0.72f, 1, Fraction(0, 0.03f, block.edge)));
}

Color Glazing(Vec2 uv) {
    const Vec2 place = uv * Vec2{6, 4};
    const Vec2 inside = glm::fract(place);
    // Bars are drawn on two sides of each pane only, as the next pane supplies the others.
    return Grey(std::min(inside.x, inside.y) < 0.1f ? 0.98f : 0.4f + 0.4f * CellNoise(IVec2(place), 35));
}

Color Waves(Vec2 uv) {
    return Grey(0.8f + 0.4f * Mottle(uv, {9, 15}, 5, 36));
}

struct Recipe {
    Color (*paint)(Vec2 uv);
    float metres;
};

/// In the order of the enumeration.
constexpr std::array<Recipe, 22> kRecipes{{
    {nullptr, 1},   {Brick, 2.2f},  {Masonry, 2.6f},    {Plaster, 4},  {RoofTile, 2.8f}, {Slate, 2.8f},
    {Cobble, 2.4f}, {Paving, 2.8f}, {Asphalt, 5},       {Grass, 3.6f}, {Dirt, 2.6f},     {Planks, 1.6f},
    {Concrete, 4},  {Metal, 2},     {Corrugated, 2.6f}, {Cloth, 0.9f}, {Foliage, 2.6f},  {Gravel, 2.1f},
    {Slabs, 7},     {Plates, 4.5f}, {Glazing, 3.6f},    {Waves, 21},
}};

PatternTexture Paint(const Recipe& recipe) {
    if (!recipe.paint) return {};
    Bitmap bitmap(kSize, kSize);
    Vec3 sum;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The sum reads back the stored bytes, so the mean includes their rounding. The half
            // texel samples centres: column 0 is at 0.00195, and no sample reaches 1.
            const Rgba8 pixel = bitmap.at(x, y) = recipe.paint((Vec2(x, y) + 0.5f) / float{kSize});
            sum += Vec3(pixel.r, pixel.g, pixel.b);
        }
    }
    const Vec3 mean = sum / (255.0f * kSize * kSize);
    return {
        std::make_shared<const Texture>(Texture{std::move(bitmap)}), recipe.metres, {mean.r, mean.g, mean.b}};
}

}  // namespace

const PatternTexture& TextureOf(Pattern pattern) {
    static std::array<std::optional<PatternTexture>, kRecipes.size()> painted;
    const auto index = static_cast<size_t>(pattern);
    // The bounds check in at() comes first and throws for a value outside the table. Filled
    // entries are never replaced, so returned references stay valid.
    if (!painted.at(index)) painted[index] = Paint(kRecipes[index]);
    return *painted[index];
}

}  // namespace bw
