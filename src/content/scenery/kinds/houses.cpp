/*
 * Builds houses, shops and sheds from the size and style of a form. HouseBuilder picks an entry of
 * kStyles, divides walls into storeys and bays, and for each wall draws the joinery first while it
 * collects the openings, then cuts them out of the wall and lays plinth, trim, scars and pipes
 * over it. The roof follows in its own frame, where x runs along the ridge and heights count from
 * the top of the walls. House and Shop differ in the ground floor of the front alone, and Shed is
 * drawn directly.
 */
#include "content/kit/lettering.h"
#include "content/scenery/kinds/construction.h"
#include "content/scenery/kinds/joinery.h"
#include "content/scenery/kinds/shapes.h"

namespace bw::Scenery {
namespace {

constexpr float kStoreyHeight = 3;
// Bays on the side walls are 1.4 times as wide, so those carry fewer windows.
constexpr float kBayWidth = 2.7f;
constexpr float kPlinthHeight = 0.6f;
const Vec2 kWindowSize{1.05f, 1.45f};
const Vec2 kDoorSize{1.1f, 2.3f};
constexpr std::array kShopNames{"BOULANGERIE", "CAFE DE LA PLACE", "HOTEL DU PORT", "EPICERIE"};
constexpr Color kDressedStone = Color::Hex(0xbab19c);
constexpr Color kWeatheredTile = Color::Hex(0x91604a);
constexpr Color kOldOak = Color::Hex(0x4b382a);

struct Style {
    enum class RoofForm { Eaves, Gable, Hipped };  ///< What it shows to the front.

    Pattern wall;
    Color wallColor;
    Pattern roof;
    Color roofColor;
    Color paint;
    // Eaves and Hipped keep the ridge along the front, while Gable turns the whole roof a quarter.
    // This also decides which walls get downpipes and whether there are dormers.
    RoofForm roofForm;
    // Entries that end after the roof form keep the shutters and have no timbers.
    bool shutters = true;
    bool halfTimbered = false;
};

using enum Pattern;
using enum Style::RoofForm;
// The order matters beyond this file: the public buildings ask for places 3 and 4 by number and
// count on both being hipped. New styles belong at the end.
constexpr Style kStyles[] = {
    {Plaster, Palette::kPlaster, RoofTile, kWeatheredTile, Color::Hex(0x55704f), Eaves},
    {Brick, kOldBrick, Slate, Palette::kSlate, Color::Hex(0x3f5a4c), Eaves, false},
    {Plaster, Color::Hex(0xdad2bd), RoofTile, Color::Hex(0x7b5445), Color::Hex(0x7d3a30), Gable, false, true},
    {Masonry, Color::Hex(0xa89f8b), Slate, Palette::kSlate, Color::Hex(0x58738a), Hipped},
    {Plaster, Color::Hex(0xcaa973), RoofTile, Color::Hex(0x835c48), Color::Hex(0x5d4432), Hipped},
    {Brick, Color::Hex(0x8b5e49), RoofTile, Color::Hex(0x74493a), Color::Hex(0xb9b7a0), Gable},
    {Plaster, Color::Hex(0xb4bab2), Slate, Color::Hex(0x4c5158), Color::Hex(0x7d4234), Eaves},
    {Plaster, Color::Hex(0xd3c2a0), RoofTile, kWeatheredTile, Color::Hex(0x4a6170), Eaves, false, true},
};

/// Builds one house: four walls, each in its own frame, and the roof.
class HouseBuilder {
public:
    // Members are set in the order they are declared, so `style_` has to stay ahead of `colors_`,
    // which reads it.
    HouseBuilder(PieceBuilder& piece, const SceneryForm& form, bool shop)
        : piece_(piece),
          style_(Choose(kStyles, form)),
          colors_{style_.paint, style_.halfTimbered ? kOldOak : kDressedStone},
          size_(form.size),
          storeys_(Divisions(form.size.y, kStoreyHeight)),
          shop_(shop) {}

    void Build() {
        // One solid block for the whole body: doors and windows are cut into what is drawn and
        // leave the collider closed.
        piece_.Collide(Substance::Stone, kUp * size_.y / 2.0f, size_);
        OnEachWall(piece_, size_, [&](float width, int side) { AddFacade(width, side); });
        AddRoof();
        piece_.ShadeGround({}, {size_.x, size_.z}, 1.7f);
    }

private:
    // Spreads the storeys evenly over the wall, so two storeys in 7 m put the upper floor at 3.5.
    // Passing the number of storeys gives the top of the wall.
    float FloorOf(int storey) const {
        return size_.y * static_cast<float>(storey) / static_cast<float>(storeys_);
    }

    void AddFacade(float width, int side) {
        const bool front = side == 0;
        const bool shopFront = front && shop_;
        const int bays = Divisions(width, side % 2 == 0 ? kBayWidth : kBayWidth * 1.4f);
        // With five bays the door takes the middle one; with four it is the one right of the
        // middle. Other walls get -1, which matches no bay.
        const int doorBay = front ? bays / 2 : -1;
        std::vector<Rect> openings;
        for (int storey = 0; storey < storeys_; ++storey) {
            for (int bay = 0; bay < bays; ++bay) {
                const float x = Mark(width, bay + 0.5f, bays);
                // A storey under 2.7 cannot hold the door and its head, and a wall under one bay
                // has no room, so such walls get no openings at all.
                if (FloorOf(1) < kDoorSize.y + 0.4f || width < kBayWidth) continue;
                if (storey == 0 && bay == doorBay) {
                    AddDoor(piece_, openings.emplace_back(Standing({x, 0.15f}, kDoorSize)), colors_);
                } else if (storey == 0 && shopFront) {
                    // Display windows run from 0.7 to 2.45, level with the head of the door.
                    AddDisplay(openings.emplace_back(
                        Standing({x, 0.7f}, {width / static_cast<float>(bays) - 0.7f, 1.75f})));
                } else if (front || piece_.rng.Chance(0.75f)) {
                    // The higher sill on the ground floor brings the window heads to 2.45, in line
                    // with the door. Walls other than the front leave about a quarter of their
                    // windows out.
                    const float sill = FloorOf(storey) + (storey == 0 ? 1.0f : 0.75f);
                    AddWindow(piece_, openings.emplace_back(Standing({x, sill}, kWindowSize)), colors_,
                              style_.shutters);
                }
            }
        }
        piece_.Use(style_.wall, style_.wallColor, Role::Body, 0);
        // Has to wait until the loops are done, since it needs the full list of openings to cut.
        AddPiercedWall(piece_, Standing({}, {width, size_.y}), openings, kRevealDepth);

        // A wall without a door passes its full width as the door's place. That lies beyond the
        // right end, so AddPlinth draws one unbroken strip.
        AddPlinth(width, doorBay < 0 ? width : Mark(width, doorBay + 0.5f, bays));
        style_.halfTimbered ? AddTimbers(width, bays) : AddDressings(width);
        AddScars(width, bays);
        if (shopFront) AddSignboard(width);
        // Downpipes go where the eaves run: front and back as a rule, the two sides when the gable
        // faces forward.
        if (side % 2 == (style_.roofForm == Gable)) AddDownpipe(width);
    }

    void AddPlinth(float width, float doorX) {
        const float half = width / 2 + 0.05f;
        piece_.Use(Masonry, Palette::kStone.Shaded(0.9f));
        // For a wall of 10 with the door in the middle, the strips run from -5.05 to -0.55 and
        // from 0.55 to 5.05. The extra 0.05 at the ends equals the relief, so strips on
        // neighbouring walls meet round the corner.
        AddRelief(piece_, {{-half, 0}, {std::min(doorX - kDoorSize.x / 2, half), kPlinthHeight}}, 0.05f);
        if (doorX < half) AddRelief(piece_, {{doorX + kDoorSize.x / 2, 0}, {half, kPlinthHeight}}, 0.05f);
    }

    /// Corner stones, and a band at each floor.
    void AddDressings(float width) {
        piece_.Use(Concrete, kDressedStone, Role::Detail, 0.07f);
        for (int storey = 1; storey < storeys_; ++storey)
            AddRelief(piece_, Standing({0, FloorOf(storey)}, {width + 0.1f, 0.15f}), 0.05f);
        constexpr float kCourse = 0.36f, kProud = 0.02f;
        // The stones are stretched a little so that a whole number of them fills the wall above
        // the plinth.
        const int courses = Divisions(size_.y - kPlinthHeight, kCourse);
        const float height = (size_.y - kPlinthHeight) / static_cast<float>(courses);
        piece_.Mirrored([&](float side) {
            for (int i = 0; i < courses; ++i) {
                // The right end starts with a long stone and the left with a short one. The right
                // end of one wall meets the left end of the next, so long and short also alternate
                // round the corner, as in bonded stone.
                const float length = (i % 2 == 0) == (side > 0) ? 0.5f : 0.28f;
                const float y = kPlinthHeight + height * static_cast<float>(i);
                AddPanel(piece_, {{width / 2 - length, y}, {width / 2 + kProud, y + height}}, kProud);
            }
        });
    }

    void AddTimbers(float width, int bays) {
        // Timbers stand on the first floor when there is one, over a plain ground floor; a single
        // storey has them from the plinth up.
        const float foot = storeys_ > 1 ? FloorOf(1) : kPlinthHeight;
        const float bayWidth = width / static_cast<float>(bays);
        piece_.Use(Cloth, kOldOak, Role::Body, 0.1f);
        for (int storey = 1; storey <= storeys_; ++storey)
            AddRelief(piece_, Standing({0, FloorOf(storey) - 0.2f}, {width + 0.1f, 0.22f}), 0.05f);
        for (int bay = 0; bay <= bays; ++bay) {
            const float x = Mark(width - 0.14f, bay, bays);
            AddRelief(piece_, Standing({x, foot}, {0.2f, size_.y - foot}), 0.035f);
            for (const float lean : {-1.0f, 1.0f}) {
                // Braces spread from the head of a post to 0.15 short of the nearest window. In a
                // bay of 2.7 the toe lies 0.675 from the post.
                const float toe = x + lean * (bayWidth / 2 - kWindowSize.x / 2 - 0.15f);
                // Drops the outward brace of a corner post, which would hang in the air past the
                // wall.
                if (std::abs(toe) > width / 2) continue;
                piece_.Quad({toe - 0.08f, foot, 0.02f}, {toe + 0.08f, foot, 0.02f},
                            {x + 0.08f, size_.y - 0.5f, 0.02f}, {x - 0.08f, size_.y - 0.5f, 0.02f});
            }
        }
    }

    /// Between the bays: fallen plaster, damp and the marks of a burst of fire.
    void AddScars(float width, int bays) {
        for (int bay = 1; bay < bays; ++bay) {
            // The inner maximum keeps the range from turning over on walls lower than 2.2, where
            // the mark then sits at 1.2.
            const Vec3 place{Mark(width, bay, bays), piece_.rng.Float(1.2f, std::max(1.2f, size_.y - 1)), 0};
            // Blots lie flat on the ground of their frame, so the frame is tipped up against the
            // wall.
            const auto onWall = piece_.At(place, {90, 0, 0});
            if (style_.wall == Plaster && piece_.rng.Chance(0.6f))
                piece_.Blot(Masonry, Color::Hex(0x94836f), {}, {0.55f, 0.5f}, 0.92f);
            if (piece_.rng.Chance(0.5f)) continue;
            for (int hit = 0; hit < 6; ++hit) {
                piece_.Blot(Plain, Palette::kSoot.WithAlpha(0.6f), Flat(piece_.rng.InBall()) * 0.7f,
                            Vec2{piece_.rng.Float(0.05f, 0.1f)});
            }
        }
    }

    void AddDownpipe(float width) {
        // Stands clear of the corner stones, whose long courses reach 0.5 in from the edge.
        const float x = width / 2 - 0.62f;
        piece_.Use(Plain, Palette::kGunmetal.Shaded(1.3f), Role::Detail);
        // The pipe bends out to 0.5 at the top to meet the gutter, which runs the length of the
        // wall and 0.2 past it.
        piece_.Tube({{x, 0.1f, 0.12f}, {x, size_.y - 0.75f, 0.12f}, {x, size_.y - 0.35f, 0.5f}}, 0.045f, 5);
        piece_.Cylinder({-width / 2 - 0.2f, size_.y - 0.33f, 0.5f}, {width / 2 + 0.2f, size_.y - 0.33f, 0.5f},
                        0.07f, 5);
    }

    /// A shop window under a striped awning.
    void AddDisplay(const Rect& opening) {
        AddGlazing(piece_, opening, {3, 2}, style_.paint);
        const Rect span = Grown(opening, {0.2f, 0.12f});
        const int stripes = Divisions(span.size().x, 0.28f);
        piece_.Use(Cloth, kWhite);
        for (int i = 0; i < stripes; ++i) {
            // Stripes are placed in the wall's own x, because the opening may lie well off the
            // middle.
            const Vec3 left{span.center().x + Mark(span.size().x, i, stripes), span.max.y, 0.05f};
            const Vec3 right = left + kRight * span.size().x / static_cast<float>(stripes);
            const Vec3 out{0, -0.38f, 0.95f};
            const Vec3 hem = out - kUp * 0.16f;
            piece_.Paint(i % 2 == 0 ? Palette::kSignalRed.Shaded(0.9f) : Palette::kLinen.Shaded(0.9f));
            piece_.Sheet({left, right, right + out, left + out});
            // The hanging edge of the awning: 0.16 deep at the seams and 0.06 deeper in the middle
            // of the stripe, which gives a pointed hem.
            piece_.Sheet({left + out, right + out, right + hem, (left + right) / 2.0f + hem - kUp * 0.06f,
                          left + hem});
        }
    }

    void AddSignboard(float width) {
        const Rect board = Standing({0, kDoorSize.y + 0.45f}, {width - 1.2f, 0.58f});
        piece_.Use(Cloth, style_.paint.Shaded(0.8f));
        AddRelief(piece_, board, 0.1f);
        piece_.Use(Plain, Palette::kBrass, Role::Detail, 0.12f);
        for (const float y : {board.min.y + 0.05f, board.max.y - 0.08f})
            AddPanel(piece_, Standing({0, y}, {board.size().x - 0.15f, 0.03f}), 0.11f);
        // Stands 0.01 in front of the 0.1 board, or the letters would sink into it.
        AddLettering(piece_, piece_.rng.Pick(kShopNames), {board.center(), 0.11f}, 0.3f);
    }

    void AddRoof() {
        const bool turned = style_.roofForm == Gable;
        // The plan is given along and across the ridge. A house 10 wide and 8 deep has {10, 8} and
        // a rise of 3.84 with eaves to the front, or {8, 10} and 4.8 with a gable there. Hipped,
        // it rises 3.2, with hips of 3.36.
        const Vec2 plan = turned ? Vec2{size_.z, size_.x} : Vec2{size_.x, size_.z};
        const float hip = style_.roofForm == Hipped ? std::min(plan.x, plan.y) * 0.42f : 0;
        const Roof roof{.plan = plan, .rise = plan.y * (hip > 0 ? 0.4f : 0.48f), .hip = hip};
        // Holds to the end of the method, so chimneys, trim and dormers below are placed in the
        // roof's frame too.
        const auto top = piece_.At(kUp * size_.y, {0, turned ? 90.0f : 0.0f, 0});
        piece_.Occlude(kUp * 0.1f, {hip > 0 ? plan.x + 1.6f : plan.x - 2.4f, 0.1f, plan.y + 1.6f});

        piece_.CollideWith(Substance::Stone, [&] {
            roof.AddSlopes(piece_.Use(style_.roof, style_.roofColor));
            roof.AddGables(piece_.Use(style_.wall, style_.wallColor, Role::Body, 0));
        });
        roof.AddEaves(piece_.Use(Plain, style_.halfTimbered ? kOldOak : Palette::kWalnut.Shaded(0.8f)));
        roof.AddRidge(piece_.Use(Concrete, style_.roofColor.Shaded(0.85f)));

        // 0.8 in from the end of the ridge, which the hips shorten: 4.2 for a plan 10 long with
        // gables, 0.84 with hips of 3.36. On a short ridge it falls back to the middle.
        const float chimneyX = std::max(plan.x / 2 - hip - 0.8f, 0.0f);
        AddChimney({chimneyX, roof.rise, 0.3f});
        if (plan.x > 8.5f && hip == 0) AddChimney({-chimneyX, roof.rise, -0.3f});
        if (hip == 0) AddGableTrim(roof);
        // Such a rise needs a house more than about 5.4 deep; on a lower roof there would be no
        // height for an attic window.
        if (style_.roofForm == Eaves && roof.rise > 2.6f) {
            const int dormers = Divisions(plan.x, 4.2f);
            for (int i = 0; i < dormers; ++i) AddDormer(roof, Mark(plan.x, i + 0.5f, dormers));
        }
    }

    /// An attic window in each gable, between timbers if the house has them.
    void AddGableTrim(const Roof& roof) {
        for (const float yaw : {90.0f, 270.0f}) {
            const auto turned = piece_.At({}, {0, yaw, 0});
            const auto face = piece_.Moved(kForward * roof.plan.x / 2.0f);
            if (style_.halfTimbered) {
                piece_.Use(Cloth, kOldOak);
                // At 0.55 of the rise the gable is 0.45 of its width across, so this beam just
                // fits between the slopes.
                AddRelief(piece_, Standing({0, roof.rise * 0.55f}, {roof.plan.y * 0.44f, 0.18f}), 0.05f);
                for (const float share : {-0.3f, -0.12f, 0.12f, 0.3f}) {
                    const float x = share * roof.plan.y;
                    AddRelief(piece_, Standing({x, 0}, {0.17f, roof.HeightAt(x) - 0.25f}), 0.035f);
                }
            }
            // No hole is cut in the gable, so the glazing is brought forward by the depth of a
            // reveal to lie in front of the wall.
            const auto proud = piece_.Moved(kForward * (kRevealDepth + 0.02f));
            if (roof.rise > 2.4f)
                AddGlazing(piece_, Standing({0, roof.rise * 0.2f}, {0.8f, 1}), {2, 2}, Palette::kLinen);
        }
    }

    void AddChimney(Vec3 ridge) {
        const auto here = piece_.Moved(ridge);
        // Centred on the ridge, so the lower 1.1 is sunk in the roof and covers the join with the
        // slopes.
        piece_.Use(Brick, kOldBrick.Shaded(0.92f)).Box({}, {0.7f, 2.2f, 1});
        piece_.Use(Concrete, Palette::kConcrete).Box(kUp * 1.13f, {0.86f, 0.14f, 1.16f});
        piece_.Use(Plain, Palette::kTile);
        for (const float z : {-0.25f, 0.25f}) piece_.Cone({0, 1.2f, z}, {0, 1.62f, z}, 0.15f, 0.11f, 6);
    }

    void AddDormer(const Roof& roof, float x) {
        constexpr float kWidth = 1.3f, kHeight = 1.2f, kLength = 2;
        // Set 0.55 back from the wall line, on the front slope. Over the 2 m of its length the
        // roof climbs 1.92, more than the 1.7 of box and cap together, so the back end disappears
        // under the tiles.
        const float front = roof.plan.y / 2 - 0.55f;
        const auto foot = piece_.Moved({x, roof.HeightAt(front), front});
        piece_.Use(style_.wall, style_.wallColor)
            .Box({0, kHeight / 2, -kLength / 2}, {kWidth, kHeight, kLength});
        {
            const auto proud = piece_.Moved(kForward * (kRevealDepth + 0.02f));
            AddGlazing(piece_, Standing({0, 0.18f}, {0.9f, 0.92f}), {2, 2}, Palette::kLinen);
        }
        // Turned so that the small ridge runs back into the main roof and its gable looks out over
        // the front.
        const auto top = piece_.At({0, kHeight, -kLength / 2}, {0, 90, 0});
        const Roof cap{.plan = {kLength, kWidth}, .rise = 0.5f, .overhang = 0.22f};
        cap.AddGables(piece_.Use(style_.wall, style_.wallColor));
        cap.AddSlopes(piece_.Use(style_.roof, style_.roofColor));
        cap.AddEaves(piece_.Use(Plain, kOldOak));
    }

    PieceBuilder& piece_;
    // Refers into kStyles, which lasts for the whole program, so nothing is copied.
    const Style& style_;
    JoineryColors colors_;
    Vec3 size_;
    int storeys_;
    bool shop_;
};

}  // namespace

void House(PieceBuilder& piece, const SceneryForm& form) {
    HouseBuilder(piece, form, false).Build();
}

void Shop(PieceBuilder& piece, const SceneryForm& form) {
    HouseBuilder(piece, form, true).Build();
}

void Shed(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    const Color boards = Choose(std::array{Color::Hex(0x74604a), Color::Hex(0x59614c)}, form);
    piece.Use(Planks, boards).Box(kUp * size.y / 2.0f, size);
    piece.Collide(Substance::Wood, kUp * size.y / 2.0f, size);
    {
        const auto face = piece.Moved(kForward * size.z / 2.0f);
        // The right edge of the door falls on the middle of the wall, and the left edge 0.3 of the
        // width out.
        const Rect door = Standing({-size.x * 0.15f, 0.05f}, {size.x * 0.3f, size.y * 0.85f});
        AddRelief(piece.Paint(boards.Shaded(0.72f)), door, 0.04f);
        // A diagonal brace from the lower left to the upper right corner, 0.1 in from the edges
        // and just in front of the 0.04 relief.
        piece.Use(Plain, boards.Shaded(1.15f), Role::Detail)
            .Beam({door.min + 0.1f, 0.05f}, {door.max - 0.1f, 0.05f}, {0.1f, 0.03f}, kForward);
    }
    piece.ShadeGround({}, {size.x, size.z}, 0.9f);
    AddWeeds(piece, {size.x, size.z});

    const auto top = piece.Moved(kUp * size.y);
    const Roof roof{.plan = {size.x, size.z}, .rise = size.z * 0.28f, .overhang = 0.25f};
    roof.AddGables(piece.Use(Planks, boards));
    roof.AddEaves(piece.Use(Plain, kOldOak));
    // Just the slopes count as metal when struck; the walls have their own wooden block.
    piece.CollideWith(Substance::Metal, [&] { roof.AddSlopes(piece.Use(Corrugated, Palette::kSteel)); });
}

}  // namespace bw::Scenery
