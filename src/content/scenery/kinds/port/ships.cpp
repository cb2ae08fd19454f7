// Vessels lie along x with the bow toward +x, and have their waterline at height 0.
#include "content/scenery/kinds/construction.h"
#include "content/scenery/kinds/shapes.h"

namespace bw::Scenery {
namespace {

constexpr Color kDeckPlanks = Color::Hex(0x8a785c);
constexpr Color kShipWhite = Color::Hex(0xcfcbbb);
constexpr Color kNavyGrey = Color::Hex(0x6d777c);
constexpr Color kBuff = Color::Hex(0xb08d4f);

// Shape of a vessel, from which Build lofts the shell and the deck. Heights count from the
// waterline, and the depth below it follows from `deck`, so raising the deck also deepens the hull
// and lifts the bow.
struct Hull {
    float length;
    // Full width at the rail; the shell narrows to 0.9 of it at the waterline.
    float beam;
    float deck;     ///< Above the water.
    float bulwark;  ///< Above the deck, amidships.
    Finish plating;

    /// Its outline at a height. `rake` draws the ends in, and `sheer` lifts them.
    Ring At(float height, float width, float rake, float sheer, std::optional<Color> color = {}) const {
        // Each pair is a station from stern (-1) to bow (1) and its share of the half breadth. The
        // bow keeps 0.03, so the two sides never fall on the same point. Between -0.4 and 0.4 the
        // sides run parallel.
        const Vec2 halfBreadths[] = {{-1, 0.35f}, {-0.93f, 0.7f}, {-0.75f, 0.95f}, {-0.4f, 1}, {0, 1},
                                     {0.4f, 1},   {0.66f, 0.82f}, {0.86f, 0.46f},  {1, 0.03f}};
        Ring ring{.color = color};
        for (const float side : {1.0f, -1.0f}) {
            for (const Vec2& station : halfBreadths) {
                // The lift grows with the square of the distance from amidships, and the stern
                // gets only 0.4 of it. With a sheer of 1.6 the bow rises by 1.6 and the stern by
                // 0.64.
                const float lift = sheer * station.x * station.x * (station.x > 0 ? 1 : 0.4f);
                ring.points.emplace_back(station.x * (length / 2 - rake), height + lift,
                                         side * station.y * width / 2);
            }
            // Without the reversal the outline would jump from the bow back to the stern between
            // the sides and cross itself. Each ring has the same 18 points in the same order, so
            // Loft can join any two of them.
            if (side > 0)
                std::ranges::reverse(ring.points);  // Aft along one side, and forward along the other.
        }
        return ring;
    }

    void Build(PieceBuilder& piece) const {
        // For a deck at 4 and a bulwark of 0.7 this gives a rake of 2.4, a rail at 4.7 and a sheer
        // of 1.6.
        const float rake = deck * 0.6f, rail = deck + bulwark, sheer = deck * 0.4f;
        // The bulwark takes 8% of the beam but at most 0.4 in all, so a beam of 11 leaves 10.6
        // inside and a beam of 1.5 leaves 1.38.
        const float inner = beam - std::min(0.4f, beam * 0.08f);
        piece.Use(plating.pattern, kRedLead).Soften(0.4f);
        piece.CollideWith(plating.pattern == Pattern::Planks ? Substance::Wood : Substance::Metal, [&] {
            // The rings go up the outside from below the water to the rail, step inwards at the
            // same height and come down inside to the deck. Their order is the path of the
            // surface, so a new ring belongs at its place along it. The deck ring has no sheer:
            // the deck stays level while the bulwark grows higher towards the ends.
            piece.Loft({At(-deck * 0.6f, beam * 0.7f, rake * 1.5f, 0), At(0, beam * 0.9f, rake, 0),
                        At(deck * 0.22f, beam * 0.94f, rake * 0.8f, 0, plating.color),
                        At(rail - bulwark * 0.3f, beam, 0, sheer, kShipWhite), At(rail, beam, 0, sheer),
                        At(rail, inner, 0.2f, sheer, plating.color.Shaded(1.2f)),
                        At(deck, inner * 0.97f, rake * 0.5f, 0)});
        });
        piece.Use(Pattern::Planks, kDeckPlanks);
        // Planks reach from just below to just above the inner ring at deck height, so they cover
        // it without sharing its plane. They are outside CollideWith and add only to the look.
        piece.Loft({At(deck - 0.05f, inner * 0.97f, rake * 0.5f, 0),
                    At(deck + 0.02f, inner * 0.97f, rake * 0.5f, 0)});
    }
};

/// A deckhouse with a row of windows all round and a roof that juts out.
void AddDeckhouse(PieceBuilder& piece, Vec3 foot, Vec3 size, Color color, Vec2 window) {
    const auto here = piece.Moved(foot);
    AddSolid(piece.Use(Pattern::Plates, color), Substance::Metal, {}, size);
    // The roof slab fills 0.12 above the walls. A house stacked on top is given a foot 0.1 above
    // them, so it sinks slightly into the slab and leaves no gap.
    piece.Use(Pattern::Metal, color.Shaded(0.75f))
        .Box(kUp * (size.y + 0.06f), {size.x + 0.6f, 0.12f, size.z + 0.6f});
    piece.Use(Pattern::Plain, Palette::kGlass.Shaded(0.5f));
    OnEachWall(piece, size, [&](float width, int) {
        // Windows are spaced by their width plus about 0.6, and each wall is counted by itself, so
        // long and short sides look alike.
        const int count = Divisions(width, window.x + 0.6f);
        for (int i = 0; i < count; ++i)
            AddPanel(piece, Standing({Mark(width, i + 0.5f, count), size.y * 0.55f}, window), 0.03f);
    });
}

void AddFunnel(PieceBuilder& piece, Vec3 foot, float radius, float height, Color band) {
    const auto raked = piece.At(foot, {0, 0, 5});
    // Starting a tenth of the height below the foot hides the lower rim, which the tilt would
    // otherwise lift on one side. Each section then begins where the last one ended: at height 7.5
    // the colours change at 4.5 and 6.
    float from = -0.1f;
    for (const auto& [to, color] :
         {std::pair{0.6f, kBuff}, {0.8f, band}, {1.0f, Palette::kSoot.Shaded(1.3f)}}) {
        piece.Use(Pattern::Metal, color)
            .Soften(0.6f)
            .Cylinder(kUp * height * from, kUp * height * to, radius, 10);
        from = to;
    }
}

/// With stays fore and aft, which come down `reach` away.
void AddMast(PieceBuilder& piece, Vec3 foot, float height, float reach) {
    const Vec3 top = foot + kUp * height;
    piece.Use(Pattern::Plain, kBuff).Cone(foot, top, 0.05f + height * 0.016f, 0.07f, 6);
    piece.Box(foot + kUp * height * 0.75f, {0.12f, 0.12f, height * 0.25f});
    piece.Use(Pattern::Plain, Palette::kSoot, Role::Detail);
    // Both stays end at the height of the mast's foot, so `reach` has to keep them within the
    // length of the hull.
    for (const float side : {-1.0f, 1.0f}) piece.Cylinder(top, foot + kRight * side * reach, 0.025f, 3);
}

/// A hatch under its tarpaulin.
void AddHatch(PieceBuilder& piece, Vec3 foot) {
    AddSolid(piece.Use(Pattern::Plates, kRedLead), Substance::Metal, foot, {6.5f, 0.9f, 5});
    // The cloth is 0.2 larger than the hatch in both directions and narrows to a ridge along the
    // ship.
    piece.Use(Pattern::Cloth, Palette::kOlive)
        .TaperedBox(foot + kUp * 0.9f, {6.7f, 5.2f}, foot + kUp * 1.3f, {6, 1});
}

}  // namespace

void CargoShip(PieceBuilder& piece, const SceneryForm& form) {
    constexpr float kDeck = 4;
    const Color paint = Choose(std::array{Color::Hex(0x3a3d42), kNavyGrey, Color::Hex(0x47584f)}, form);
    Hull{62, 11, kDeck, 0.7f, {Pattern::Plates, paint}}.Build(piece);
    // The hull is built before this shift because its heights count from the waterline; what
    // follows counts from the deck. Both use kDeck, so houses and masts stay on the planks when it
    // changes.
    const auto deck = piece.Moved(kUp * kDeck);
    AddDeckhouse(piece, {-4, 0, 0}, {14, 2.7f, 7}, kShipWhite, Vec2{0.45f});
    AddDeckhouse(piece, {0, 2.8f, 0}, {5.5f, 2.4f, 6.4f}, kShipWhite, Vec2{0.5f});
    AddDeckhouse(piece, {0.6f, 5.3f, 0}, {3.4f, 2.3f, 5}, Palette::kTimber, {0.9f, 0.75f});
    AddDeckhouse(piece, {-26, 0, 0}, {3.5f, 2.3f, 3.6f}, kShipWhite, Vec2{0.45f});
    // The line is left open towards +x, where the upper house stands, and keeps 0.1 inside the
    // lower house's roof edge.
    AddRailing(piece, {{-3, 2.8f, 3.7f}, {-11.2f, 2.8f, 3.7f}, {-11.2f, 2.8f, -3.7f}, {-3, 2.8f, -3.7f}},
               kShipWhite);
    AddFunnel(piece, {-6.5f, 2.8f, 0}, 1.35f, 7.5f, form.variant % 2 == 0 ? Palette::kSignalRed : kShipWhite);
    for (const float z : {-2.6f, 2.6f}) {
        piece.Use(Pattern::Planks, kShipWhite)
            .TaperedBox({-7, 2.8f, z}, {3.6f, 0.6f}, {-7, 3.7f, z}, {5.2f, 1.6f}, 0.3f);
    }
    for (const float x : {-17.5f, 8.5f, 18.5f}) AddHatch(piece, kRight * x);
    // Each entry is a mast's x and how far its boom reaches along the ship, negative towards the
    // stern. The forward mast carries two booms, whose tips at x 20.5 and 6.5 hang over the
    // hatches at 18.5 and 8.5.
    for (const auto& [x, boom] : {std::pair{13.5f, 7.0f}, {13.5f, -7.0f}, {-22.0f, 8.0f}}) {
        // Only a positive boom adds the mast, so the one shared by two booms is not built twice.
        // The after mast has the shorter reach because 15 from x = -22 would end at -37, beyond
        // the stern at -31.
        if (boom > 0) AddMast(piece, kRight * x, 16, x > 0 ? 15.0f : 7.5f);
        const Vec3 tip{x + boom, 7.5f, boom * 0.2f};
        piece.Use(Pattern::Plain, kBuff).Cylinder({x, 1.5f, 0}, tip, 0.13f, 5);
        piece.Use(Pattern::Plain, Palette::kSoot, Role::Detail)
            .Tube({{x, 12, 0}, tip, tip - kUp * 4.0f}, 0.03f, 3);
    }
    piece.Use(Pattern::Metal, kIronwork).Cylinder({25, 0.5f, -1}, {25, 0.5f, 1}, 0.5f);
}

void Tug(PieceBuilder& piece, const SceneryForm& form) {
    constexpr float kDeck = 1.2f;
    const Color paint = Choose(std::array{Color::Hex(0x33363a), Color::Hex(0x3f5a4c)}, form);
    Hull{18, 5.4f, kDeck, 0.6f, {Pattern::Plates, paint}}.Build(piece);
    const auto deck = piece.Moved(kUp * kDeck);
    AddDeckhouse(piece, {0.5f, 0, 0}, {7.5f, 1.7f, 3}, kRedLead.Shaded(1.15f), Vec2{0.3f});
    AddDeckhouse(piece, {2.6f, 1.8f, 0}, {2.5f, 2.1f, 2.5f}, kShipWhite, Vec2{0.7f});
    AddFunnel(piece, {-0.8f, 1.8f, 0}, 0.7f, 4.2f, Palette::kSignalRed);
    AddMast(piece, {5.2f, 0, 0}, 7, 3);
    piece.Use(Pattern::Plain, Palette::kRubber);
    // The hull keeps its full breadth only within 0.4 of the half length, here 3.6 either way, so
    // these places keep the fenders against the side. Each starts 0.1 inside the beam and sticks
    // out by 0.2.
    for (const float x : {-3.5f, -1.2f, 1.1f, 3.4f}) {
        for (const float side : {-1.0f, 1.0f})
            piece.Cylinder({x, 0, side * 2.6f}, {x, 0, side * 2.9f}, 0.42f);
    }
}

void FishingBoat(PieceBuilder& piece, const SceneryForm& form) {
    constexpr float kDeck = 0.7f;
    const Color paint =
        Choose(std::array{Color::Hex(0x4f7391), Color::Hex(0x55805f), Color::Hex(0xa34a38)}, form);
    // Planks as the plating also make Build choose wood for the collision.
    Hull{10, 3.4f, kDeck, 0.5f, {Pattern::Planks, paint}}.Build(piece);
    const auto deck = piece.Moved(kUp * kDeck);
    AddDeckhouse(piece, {-2.4f, 0, 0}, {1.8f, 2, 1.6f}, kShipWhite, Vec2{0.55f});
    AddMast(piece, {1.6f, 0, 0}, 6.5f, 2.9f);
    piece.Use(Pattern::Cloth, Palette::kRust).Sheet({{1.5f, 2.3f, 0}, {-1.2f, 2.5f, 0.4f}, {1.5f, 5.8f, 0}});
    piece.Use(Pattern::Cloth, Palette::kLeather).Lump({0, 0.2f, 0}, {0.9f, 0.4f, 0.8f}, 0.2f);
}

void RowingBoat(PieceBuilder& piece, const SceneryForm& form) {
    const Color paint = Choose(std::array{Palette::kTimber, Color::Hex(0x4f7391), kShipWhite}, form);
    Hull{4.2f, 1.5f, 0.2f, 0.35f, {Pattern::Planks, paint}}.Build(piece);
    piece.Use(Pattern::Cloth, kDeckPlanks);
    // Nothing is shifted to the deck here, so heights count from the water: the seats at 0.44 lie
    // below the rail at 0.55. Their width of 1.34 just fits the 1.38 between the bulwarks.
    for (const float x : {-1.2f, 0.0f, 0.9f}) piece.Box({x, 0.44f, 0}, {0.25f, 0.04f, 1.34f});
    piece.Beam({-1.6f, 0.5f, 0.2f}, {1.2f, 0.5f, -0.3f}, {0.08f, 0.04f});
}

void Submarine(PieceBuilder& piece, const SceneryForm&) {
    constexpr float kDeck = 1.5f;
    // Only `length` matters here, since At takes the width as an argument. The members left out
    // are zero or default, so this hull is not fit for Build.
    const Hull casing{52, 3.2f};
    piece.Use(Pattern::Plates, kNavyGrey.Shaded(0.62f)).Soften(0.5f);
    piece.CollideWith(Substance::Metal, [&] {
        // The section is widest just above the waterline and narrows to the deck, while the rake
        // shrinks to 0, so the deck is the longest part.
        piece.Loft({casing.At(-1, 5, 4, 0), casing.At(0.2f, 5.6f, 2, 0),
                    casing.At(0.8f, 3.9f, 1, 0, kNavyGrey),
                    casing.At(kDeck, 2.8f, 0, 0, kNavyGrey.Shaded(0.7f))});
    });
    piece.Use(Pattern::Plain, Palette::kSoot, Role::Detail);
    // This comes before the shift to the deck, so 1.15 is above the water. The casing is about
    // 3.35 wide there, and boxes of 3.5 show a little on both sides.
    for (float x = -9; x < 10; x += 1.1f) piece.Box({x, 1.15f, 0}, {0.6f, 0.16f, 3.5f});

    const auto deck = piece.Moved(kUp * kDeck);
    const auto tower = [](float height, float length, float x) {
        return Ring::Level(Oval({length, 1.1f}, 10, 0.3f), {x, height, 0});
    };
    piece.Use(Pattern::Plates, kNavyGrey.Shaded(1.1f)).Soften(0.5f);
    piece.CollideWith(Substance::Metal, [&] {
        // The second and third rings share height 1.8, which makes a flat step. The upper part is
        // set forward by 1.4, so most of the step lies aft, where the railing goes round it.
        piece.Loft(
            {tower(0, 4.2f, 0), tower(1.8f, 3.9f, 0), tower(1.8f, 2.3f, 1.4f), tower(3.6f, 2.1f, 1.4f)});
    });
    AddRailing(piece, {{-1, 1.8f, 1}, {-3.5f, 1.8f, 0.7f}, {-3.5f, 1.8f, -0.7f}, {-1, 1.8f, -1}});
    piece.Use(Pattern::Metal, kIronwork);
    // Both start at 3, below the tower's top at 3.6, so their lower ends are hidden in it.
    for (const auto& [x, height] : {std::pair{0.8f, 6.6f}, {1.9f, 5.4f}})
        piece.Cone({x, 3, 0}, {x, height, 0}, 0.17f, 0.06f, 5);
    piece.Cone({8, 0, 0}, {8, 1.3f, 0}, 0.55f, 0.3f);
    piece.Cone({7, 1.3f, 0}, {11.5f, 1.9f, 0}, 0.2f, 0.07f, 6);
    // The line passes over the tower at 3.8, 0.2 clear of its top, and comes down to the deck near
    // both ends.
    piece.Use(Pattern::Plain, Palette::kSoot, Role::Detail)
        .Tube({{-24, 0, 0}, {1.4f, 3.8f, 0}, {25, 0, 0}}, 0.025f, 3);
}

}  // namespace bw::Scenery
