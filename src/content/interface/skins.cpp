/*
 * Paints the sprites from layered shapes, later fills covering earlier ones. Most go through
 * PaintedSprite, which may run the paint function again for another size, so those functions
 * depend on nothing but the Painter and constants. The two soft sprites are painted once into a
 * fixed texture. Each public function keeps its sprite in a static local, made on the first call
 * and shared by all later ones.
 */
#include "content/interface/skins.h"

#include "content/interface/painter.h"
#include "content/interface/theme.h"

namespace bw::Skin {
namespace {

const Vec2 kRoundSize{100};
const Vec2 kMiddle{50};
const Vec2 kPlateSize{48};
// Wider than any corner cut below, the farthest of which ends 13.3 units from the edge (inset 5.5,
// cut 7.8), so the cut corners stay whole when a sprite stretches. Rounded and Gauge likewise keep
// their corner radii, 5 and 2.5, within borders of 6 and 3.
constexpr float kPlateBorder = 16;

/// A square of kPlateSize, `inset` from its edges, with the corners cut off.
Path CutSquare(float inset, float cut) {
    // For a band of even width, the cut must shrink by about 0.59 (2 minus the root of 2) for each
    // unit of inset. So a cut of 11 at inset 0 becomes 10.1 at 1.5 and 8.7 at 4. Change an inset
    // and its cut together.
    const float near = inset;
    const float far = kPlateSize.x - inset;
    Path square;
    square.lines = {{{near + cut, near},
                     {far - cut, near},
                     {far, near + cut},
                     {far, far - cut},
                     {far - cut, far},
                     {near + cut, far},
                     {near, far - cut},
                     {near, near + cut}}};
    return square;
}

Silhouette Band(float outer, float inner) {
    return {Path::Circle(kMiddle, outer), Path::Circle(kMiddle, inner)};
}

void PaintPanel(Painter& painter) {
    painter.Fill(CutSquare(0, 11), Theme::kPanel);
    painter.Fill({CutSquare(0, 11), CutSquare(1.5f, 10.1f)}, Theme::kNight);
    painter.Fill({CutSquare(4, 8.7f), CutSquare(5.5f, 7.8f)}, Theme::kKhaki.WithAlpha(0.55f));
}

void PaintPlate(Painter& painter) {
    painter.Fill(CutSquare(0, 8), kWhite.Shaded(0.2f));
    // The bevel runs from lighter than the face at the top to darker than it at the bottom, which
    // makes the plate look raised. All layers are greys, so a tint keeps the relief.
    painter.Fill(CutSquare(1.5f, 7.1f), Ink::Gradient({0, 2}, kWhite, {0, 46}, kWhite.Shaded(0.5f)));
    painter.Fill(CutSquare(4, 5.7f),
                 Ink::Gradient({0, 4}, kWhite.Shaded(0.86f), {0, 44}, kWhite.Shaded(0.7f)));
}

void PaintGauge(Painter& painter) {
    painter.Fill(Path::Box({}, Vec2{12}, 2.5f), Ink::Gradient({0, 2}, kWhite, {0, 12}, kWhite.Shaded(0.72f)));
}

void PaintKnob(Painter& painter) {
    painter.Fill(Path::Circle(kMiddle, 49), kBlack.WithAlpha(0.55f));
    painter.Fill(Path::Circle(kMiddle, 45), Ink::Gradient({0, 5}, kWhite, {0, 95}, kWhite.Shaded(0.62f)));
    // This gradient runs against the rim's, darker at the top, so the middle looks hollow.
    painter.Fill(Path::Circle(kMiddle, 33),
                 Ink::Gradient({0, 17}, kWhite.Shaded(0.76f), {0, 83}, kWhite.Shaded(0.94f)));
}

void PaintStickBase(Painter& painter) {
    painter.Fill(Path::Circle(kMiddle, 49.5f),
                 Ink::Glow(kMiddle, 15, Theme::kNight.WithAlpha(0.2f), 50, Theme::kNight.WithAlpha(0.5f)));
    painter.Fill(Band(48.5f, 47.3f), Theme::kPaper.WithAlpha(0.7f));
    // One arrowhead at the top, its tip 41 units from the middle, is repeated at 90, 180 and 270
    // degrees.
    painter.Stroke(Path("M45 14 50 9 55 14").Repeated(4, kMiddle), 2, Theme::kPaper.WithAlpha(0.75f));
}

void PaintMapRim(Painter& painter) {
    painter.Fill(Band(49.5f, 45), Theme::kNight);
    // Narrower than the dark band on both sides, which leaves 1.1 units of outline outside and 1.6
    // inside.
    painter.Fill(Band(48.4f, 46.6f),
                 Ink::Gradient({0, 0}, Theme::kPaper, {0, 100}, Theme::kKhaki.Shaded(0.8f)));
    // A wedge opening to the top. Its far corners and the crest of its curve lie about 45 units
    // from the middle, so it meets the band's inner edge.
    painter.Fill(Path("M50 50 25 12.5 Q50 -2 75 12.5Z"),
                 Ink::Glow(kMiddle, 0, Theme::kPaper.WithAlpha(0.3f), 46, Theme::kPaper.WithAlpha(0)));
}

SpritePtr Soft(const Ink& ink) {
    Painter painter(IVec2{128}, kRoundSize);
    painter.Fill(Path::Box({}, kRoundSize), ink);
    return MakeSprite(std::make_shared<const Texture>(Texture{painter.ToBitmap(), false, false}));
}

}  // namespace

SpritePtr Panel() {
    static const SpritePtr sprite = PaintedSprite(kPlateSize, PaintPanel, kPlateBorder);
    return sprite;
}

SpritePtr Plate() {
    static const SpritePtr sprite = PaintedSprite(kPlateSize, PaintPlate, kPlateBorder);
    return sprite;
}

SpritePtr Rounded() {
    static const SpritePtr sprite = PaintedSprite(
        Vec2{16}, [](Painter& painter) { painter.Fill(Path::Box({}, Vec2{16}, 5), kWhite); }, 6);
    return sprite;
}

SpritePtr Gauge() {
    static const SpritePtr sprite = PaintedSprite(Vec2{12}, PaintGauge, 3);
    return sprite;
}

SpritePtr Frame() {
    static const SpritePtr sprite = PaintedSprite(
        kPlateSize,
        [](Painter& painter) {
            painter.Fill({CutSquare(0, 8), CutSquare(3, 6.3f)}, kWhite);
        },
        kPlateBorder);
    return sprite;
}

SpritePtr Disc() {
    static const SpritePtr sprite = PaintedSprite(
        kRoundSize, [](Painter& painter) { painter.Fill(Path::Circle(kMiddle, 49.5f), kWhite); });
    return sprite;
}

SpritePtr Ring() {
    static const SpritePtr sprite =
        PaintedSprite(kRoundSize, [](Painter& painter) { painter.Fill(Band(49.5f, 43), kWhite); });
    return sprite;
}

SpritePtr Knob() {
    static const SpritePtr sprite = PaintedSprite(kRoundSize, PaintKnob);
    return sprite;
}

SpritePtr StickBase() {
    static const SpritePtr sprite = PaintedSprite(kRoundSize, PaintStickBase);
    return sprite;
}

SpritePtr MapRim() {
    static const SpritePtr sprite = PaintedSprite(kRoundSize, PaintMapRim);
    return sprite;
}

// The soft ones gain nothing from the screen's resolution, so they are small textures.

SpritePtr Vignette() {
    // The corners are about 70.7 units from the middle, just short of the radius where the glow is
    // solid.
    static const SpritePtr sprite = Soft(Ink::Glow(kMiddle, 26, kWhite.WithAlpha(0), 72, kWhite));
    return sprite;
}

SpritePtr Banner() {
    static const SpritePtr sprite = Soft(Ink([](Vec2 point) {
        // Only the distance sideways counts: alpha is nothing at 50, the sheet's edge, and full at
        // 24 from the middle. At x = 13 the distance is 37, halfway.
        return kWhite.WithAlpha(Smooth(Fraction(50, 24, std::abs(point.x - kMiddle.x))));
    }));
    return sprite;
}

}  // namespace bw::Skin
