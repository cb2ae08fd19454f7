/*
 * Paints each speaker's portrait from a table of colours and face measures: the same bust, head
 * and face for everyone, then a dress function chosen by the sitter. The order is from back to
 * front, and later steps cover parts of earlier ones, so hair, hats and beards come last. Many
 * shapes are drawn for the left half only and mirrored. Height grows downward, so a smaller y is
 * higher. PortraitOf and NameKeyOf pick the table row by the speaker's number.
 */
#include "content/story/portraits.h"

#include "content/interface/painter.h"
#include "content/kit/palette.h"

// Every drawing here is 100 units square. The light comes from the left.
namespace bw {
namespace {

constexpr Color kInk = Color::Hex(0x1d1a17);
// Mostly transparent, so it darkens whatever lies under it and suits every skin colour.
constexpr Color kShade = Color::Hex(0x2a1410, 0.2f);

struct Sitter {
    std::string_view nameKey;
    Color backdrop, skin, hair, eyes, coat, shirt;
    float jaw;    ///< Half its width.
    float frown;  ///< How far the brows dip toward the nose.
    // Above 0 lifts the corners of the mouth, below 0 lowers them.
    float smile;
    void (*dress)(Painter& painter, const Sitter& sitter);
};

/// The path and its mirror image across the middle of the face.
Path Both(const Path& left) {
    // Mirroring sends x to 100 - x, so a point at 41 lands at 59; a half that ends at x = 50 meets
    // its mirror image there.
    return left + left.Scaled({-1, 1}, {50, 0});
}

void PaintBust(Painter& painter, const Sitter& sitter) {
    painter.Fill(Path("M41 58 L59 58 L60 80 L40 80 Z"), sitter.skin.Shaded(0.86f));
    painter.Fill(Path("M41 62 L59 62 L59 72 Q50 76 41 68 Z"), kShade);
    painter.Fill(Path("M4 101 Q6 85 20 81 L39 73 L50 82 L61 73 L80 81 Q94 85 96 101 Z"),
                 Ink::Gradient({15, 75}, sitter.coat.Shaded(1.15f), {90, 100}, sitter.coat.Shaded(0.7f)));
    painter.Fill(Path("M40 73 L50 80 L60 73 L61 80 L50 99 L39 80 Z"), sitter.shirt);
    painter.Fill(Path("M48 81 L52 81 L53 94 L50 99 L47 94 Z"), sitter.coat.Shaded(0.5f));
    const Path lapels = Both(Path("M39 72 L31 78 L34 87 L38 86 L37 91 L49 101 L50 99 Z"));
    painter.Fill(lapels, sitter.coat.Shaded(0.55f), 0.6f);
    painter.Fill(lapels, sitter.coat.Shaded(1.08f));
    painter.Stroke(Both(Path("M15 85 L27 80.5")), 3.4f, sitter.coat.Shaded(0.68f));
}

void PaintHead(Painter& painter, const Sitter& sitter) {
    // The ears come before the head, which covers their inner edge.
    painter.Fill(Both(Path("M34 42 Q28 39 30 47 Q31 53 35 52 Z")), sitter.skin.Shaded(0.88f));
    const float jaw = sitter.jaw;
    Path head("M50 17 Q32 18 32.5 38 L33.5 50");
    // The lower outline depends on the jaw: a jaw of 14 puts the corner at 50 - 14 = 36 and the
    // chin's edge at 50 - 5.88 = 44.12. These points carry on from the end of the curve, so they
    // must be appended after it.
    head.lines[0].insert(head.lines[0].end(), {{50 - jaw, 61}, {50 - jaw * 0.42f, 68.5f}, {50, 69.5f}});
    painter.Fill(Both(head), sitter.skin, 0.2f);
    // Shades the right cheek only, the side away from the light. Its outer edge repeats the jaw
    // figures of the head, so both must change together.
    Path cheek("M56 18 Q68 21 67.5 38 L66.5 50");
    cheek.lines[0].insert(cheek.lines[0].end(),
                          {{50 + jaw, 61}, {50 + jaw * 0.42f, 68.5f}, {52, 69}, {59, 59}, {62, 48}});
    painter.Fill(cheek, kShade);
}

void PaintFace(Painter& painter, const Sitter& sitter) {
    const Path eye("M37.6 44 Q42 40.4 46 44.2 Q42 46.4 37.6 44 Z");
    painter.Fill(Both(eye.Moved({0, -0.7f})), kShade, 1);
    painter.Fill(Both(eye), Palette::kLinen);
    painter.Fill(Both(Path::Circle({42.1f, 43.6f}, 1.75f)), sitter.eyes);
    painter.Fill(Both(Path::Circle({42.1f, 43.6f}, 0.8f)), kInk);
    painter.Stroke(Both(Path("M37.4 44 Q42 40.2 46.2 44")), 0.9f, kInk);
    Path brow;
    // Only the inner end moves: a frown of 2.4 lowers it to 41.2, one of -1.2 raises it to 37.6. A
    // wider jaw also gives thicker brows, 14 / 8 = 1.75.
    brow.lines = {{{36.5f, 39.8f}, {40.5f, 38.3f}, {46.6f, 38.8f + sitter.frown}}};
    painter.Stroke(Both(brow), sitter.jaw / 8, sitter.hair.Shaded(0.75f));

    painter.Fill(Path("M51 42 L54.2 53 L50 55 L46.4 53.6 L51 52.4 Z"), sitter.skin.Shaded(0.72f));
    Path mouth;
    // The middle stays at 60: a smile of 1.2 lifts the corners to 58.8, one of -1.1 drops them to
    // 61.1.
    mouth.lines = {{{44.4f, 60 - sitter.smile}, {47.5f, 60}, {52.5f, 60}, {55.6f, 60 - sitter.smile}}};
    painter.Stroke(mouth, 1, sitter.skin.Shaded(0.45f));
    painter.Stroke(Path("M47.5 63 L52.5 63"), 1.2f, kShade);
}

void PaintHelmet(Painter& painter, Color color) {
    painter.Stroke(Both(Path("M32 38 L35.5 58 L44 69.5 L50 70.6")), 1.5f, Palette::kLeather);
    // The shell covers the upper part of this shadow, and what is left below its rim falls on the
    // forehead.
    painter.Fill(Path("M33 33 L67 33 L67 38 Q50 35.5 33 38 Z"), kShade);
    painter.Fill(Path("M26 39 Q28 35 28 29 C29 4 71 4 72 29 Q72 35 74 39 L67 35 Q50 31.5 33 35 Z"),
                 Ink::Gradient({34, 10}, color.Shaded(1.3f), {70, 38}, color.Shaded(0.65f)));
    painter.Stroke(Path("M26 39 L33 35 Q50 31.5 67 35 L74 39"), 1.5f, color.Shaded(0.5f));
    painter.Stroke(Path("M29 28 Q50 23.5 71 28"), 2.2f, color.Shaded(0.72f));
}

void PaintDishHelmet(Painter& painter, Color color) {
    painter.Fill(Path("M19 34 Q50 23 81 34 Q74 39 67 37 Q50 31 33 37 Q26 39 19 34 Z"), color.Shaded(0.45f));
    painter.Fill(Path("M19 34 L30 26 C33 7 67 7 70 26 L81 34 Q50 27 19 34 Z"),
                 Ink::Gradient({34, 12}, color.Shaded(1.35f), {72, 34}, color.Shaded(0.7f)));
    painter.Stroke(Path("M31 25 Q50 21 69 25"), 2.2f, Palette::kCanvas.Shaded(0.8f));
}

void PaintBeret(Painter& painter, Color color) {
    painter.Fill(Path("M31 31 Q28 13 48 11.5 Q70 10 77 27 Q77 34 68 32 Q50 25 31 31 Z"),
                 Ink::Gradient({36, 12}, color.Shaded(1.25f), {74, 34}, color.Shaded(0.7f)));
    painter.Stroke(Path("M32.5 31.5 Q50 25.5 67.5 32.5"), 2.2f, kInk);
    painter.Fill(Path::Star({41, 21.5f}, 4, 1.8f, 4), Palette::kBrass);
}

void PaintWebbing(Painter& painter) {
    painter.Fill(Both(Path("M21 80.6 L28 77.8 L32 101 L24 101 Z")), Palette::kKhaki.Shaded(0.85f));
    painter.Fill(Both(Path::Box({23, 91}, {8.4f, 2.6f})), Palette::kBrass.Shaded(0.75f));
}

void DressHart(Painter& painter, const Sitter& sitter) {
    painter.Fill(Both(Path("M48 24 Q30 22 28 38 Q23 50 27 58 Q32 64 37 59 Q33 50 34.5 39 Q38 32 48 28 Z")),
                 sitter.hair);
    painter.Stroke(Both(Path("M31 38 Q27 50 31 58")), 0.9f, sitter.hair.Shaded(1.35f));
    // The lips cover the mouth that PaintFace drew, so the line between them is drawn anew. Their
    // corners at 59.7 match this sitter's smile of 0.3 and do not follow if it changes.
    painter.Fill(Path("M44.6 59.7 Q48 57.6 50 58.7 Q52 57.6 55.4 59.7 Q50 64.4 44.6 59.7 Z"),
                 Color::Hex(0x9c4038));
    painter.Stroke(Path("M45 59.8 Q50 60.8 55 59.8"), 0.5f, Color::Hex(0x5c221e));
    PaintBeret(painter, Color::Hex(0x3d4a36));
    painter.Fill(Both(Path::Star({21, 82.6f}, 2.6f, 1.1f, 5)), Palette::kBrass);
    painter.Fill(Path::Box({67, 92}, {6, 3}), Palette::kSignalRed);
    painter.Fill(Path::Box({73, 92}, {6, 3}), Palette::kGlass);
}

void DressAvery(Painter& painter, const Sitter& /*sitter*/) {
    // A faint tint over the lower face, fitted to this sitter's jaw: at height 61 its edge is at
    // 37, just inside the head's 36.
    painter.Fill(Path("M35 55 L37 61 L44.5 68.5 L55.5 68.5 L63 61 L65 55 L57 58 Q50 55 43 58 Z"),
                 kInk.WithAlpha(0.14f));
    painter.Stroke(Both(Path("M37.5 49.5 L43 50.5")), 1.5f, kInk.WithAlpha(0.3f));
    PaintWebbing(painter);
    PaintHelmet(painter, Palette::kOlive);
}

void DressRuiz(Painter& painter, const Sitter& sitter) {
    painter.Fill(Both(Path("M32 30 L37 30 L35 46 L32.6 44 Z")), sitter.hair);
    painter.Fill(Both(Path("M50 55.8 Q45 55 42.4 59.6 Q47 59 50 58.2 Z")), sitter.hair, 0.2f);
    PaintWebbing(painter);
    PaintDishHelmet(painter, Color::Hex(0x7a7548));
}

void DressStrahl(Painter& painter, const Sitter& sitter) {
    painter.Fill(Both(Path("M32 30 L36 30 L34.6 44 L32.6 43 Z")), sitter.hair);
    painter.Stroke(Path("M39 47 L41.5 57") + Path("M38.4 51 L41.6 50"), 0.7f, Color::Hex(0x94564c));
    // This is for one eye only, so it is not mirrored; the circle's centre at 58 is close to the
    // right eye's at 57.9.
    painter.Stroke(Path::Circle({58, 44}, 5) + Path("M62.4 46.5 Q68 64 64 80"), 0.7f, Palette::kBrass);
    painter.Fill(Path("M32 28 L23 18 Q50 -1 77 18 L68 28 Z"),
                 Ink::Gradient({30, 8}, sitter.coat.Shaded(1.4f), {72, 28}, sitter.coat.Shaded(0.8f)));
    painter.Fill(Path("M31.5 24 Q50 20 68.5 24 L68 32 L32 32 Z"), Palette::kSignalRed.Shaded(0.7f));
    painter.Fill(Path("M31 31 Q50 27 69 31 Q66 37 50 37.4 Q34 37 31 31 Z"), kInk);
    painter.Fill(Path::Star({50, 16}, 4.4f, 1.6f, 3), Palette::kLinen);
    painter.Fill(Both(Path("M38 75.5 L34 79 L35.6 84 L40.4 81.4 Z")), Palette::kSignalRed);
}

void DressLindqvist(Painter& painter, const Sitter& sitter) {
    painter.Fill(Both(Path("M41 19 Q30 17 27 27 Q24 34 28 37 Q28 42 33.5 44 Q33 28 41 19 Z")), sitter.hair);
    // The outline leaves a gap round the mouth, which is already painted and would vanish under a
    // closed shape.
    painter.Fill(Both(Path("M50 56 Q43 55.4 42 62 Q43 72 50 74.5 L50 62.4 L45 61.4 L46 58.8 L50 58.6 Z")),
                 sitter.hair, 0.2f);
    painter.Stroke(Path("M41 29 Q50 27 59 29") + Path("M42 33 Q50 31.4 58 33"), 0.7f, kShade);
    painter.Fill(Both(Path::Circle({41.8f, 44}, 5.6f)), kWhite.WithAlpha(0.16f));
    painter.Stroke(
        Both(Path::Circle({41.8f, 44}, 5.6f) + Path("M47.4 43 L50 42.2") + Path("M36.2 43 L32.4 41.6")), 0.9f,
        kInk);
}

// Shortens the rows of the table below. A new speaker needs a row there at the place of its
// enumerator and a higher kSpeakerCount; with too few rows the last sitter would have a null
// dress, which Paint calls.
constexpr Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

/// In the order of Speaker.
constexpr std::array<Sitter, kSpeakerCount> kSitters{{
    {"speakerhart", Hex(0x6d7f88), Hex(0xe0b89c), Hex(0x6b3a22), Hex(0x4c6b52), Hex(0x6e6440),
     Palette::kCanvas, 11.5f, 0.4f, 0.3f, DressHart},
    {"speakeravery", Hex(0x9a8a62), Palette::kSkin, Hex(0x4a3524), Hex(0x4f6f86), Palette::kOlive,
     Palette::kKhaki, 14, 1.3f, 0, DressAvery},
    {"speakerruiz", Hex(0x66806f), Hex(0xb4835f), Hex(0x241c18), Hex(0x45301f), Palette::kKhaki,
     Palette::kOlive, 13, 0, 1.2f, DressRuiz},
    {"speakerstrahl", Hex(0x83463a), Hex(0xd3b5a2), Hex(0x8c8a84), Hex(0x7f98a3), Hex(0x3b4144),
     Palette::kSteel, 12.5f, 2.4f, -1.1f, DressStrahl},
    {"speakerlindqvist", Hex(0x4f7076), Hex(0xdcb79f), Hex(0xd9d6cc), Hex(0x56728a), Hex(0xcfcdc2),
     Palette::kGlass, 12, -1.2f, -0.3f, DressLindqvist},
}};

void Paint(Painter& painter, const Sitter& sitter) {
    painter.Fill(Path::Box({}, {100, 100}),
                 Ink::Glow({42, 42}, 14, sitter.backdrop.Shaded(1.15f), 78, sitter.backdrop.Shaded(0.45f)));
    PaintBust(painter, sitter);
    PaintHead(painter, sitter);
    PaintFace(painter, sitter);
    sitter.dress(painter, sitter);
}

}  // namespace

SpritePtr PortraitOf(Speaker speaker) {
    const Sitter& sitter = kSitters.at(static_cast<size_t>(speaker));
    // The reference stays good however late the painter runs, because the table has static
    // storage.
    return PaintedSprite({100, 100}, [&sitter](Painter& painter) { Paint(painter, sitter); });
}

std::string_view NameKeyOf(Speaker speaker) {
    return kSitters.at(static_cast<size_t>(speaker)).nameKey;
}

}  // namespace bw
