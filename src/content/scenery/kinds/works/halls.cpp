/*
 * Builds sheds, factory halls, a canopy and a laboratory block. HallBuilder makes warehouses and
 * halls from a Style: first the walls, then either an interior or one solid box, then the roof.
 * Closed and open versions draw on the same tables, so they differ in doors, lining and colliders
 * but not in style. Walls are planned as lists of rectangles in the plane of the wall, with x from
 * its middle and y from the ground, and the glazing, the doors and the pierced wall are made from
 * the same rectangles.
 */
#include "content/scenery/kinds/construction.h"
#include "content/scenery/kinds/joinery.h"
#include "content/scenery/kinds/shapes.h"

namespace bw::Scenery {
namespace {

constexpr float kBayWidth = 4.6f;
// Counts for open buildings only, where a wall is seen from both sides.
constexpr float kWallThickness = 0.4f;
constexpr float kStoreyHeight = 3.6f;
constexpr float kIndoorShade = 0.9f;

struct Style {
    enum class RoofForm { Gabled, Lantern, Sawtooth };

    Finish wall;
    Finish roof;
    Color paint;
    RoofForm roofForm;
    std::string_view sign;
    // One tall window per bay, in place of rows of small ones.
    bool tallWindows = false;
};

using enum Pattern;
using enum Style::RoofForm;
constexpr Finish kTinRoof{Corrugated, Color::Hex(0x767b7c)}, kRustyRoof{Corrugated, Color::Hex(0x84604a)};
constexpr Finish kSlateRoof{Slate, Palette::kSlate};
// Canopy takes the roof of entry 2 by its index, so a new order here changes canopies too.
constexpr Style kWarehouses[] = {
    {{Brick, kOldBrick}, kSlateRoof, Color::Hex(0x46604f), Gabled, "ENTREPOT"},
    {{Corrugated, Color::Hex(0x78858a)}, kRustyRoof, kRedLead, Lantern, "TRANSIT"},
    {{Masonry, Color::Hex(0xa39a86)},
     {RoofTile, Color::Hex(0x835c48)},
     Color::Hex(0x4a6170),
     Gabled,
     "GRAINS"},
    {{Planks, Color::Hex(0x6d5843)}, kTinRoof, Color::Hex(0x7d3a30), Gabled, ""},
};
constexpr Style kHalls[] = {
    {{Brick, Color::Hex(0x875743)}, kTinRoof, Color::Hex(0x46604f), Sawtooth, "ATELIERS", true},
    {{Brick, Color::Hex(0x9c7f5c)}, kSlateRoof, kRedLead, Lantern, "FONDERIE", true},
    {{Concrete, Palette::kConcrete}, kRustyRoof, Color::Hex(0x4a6170), Sawtooth, "MONTAGE", true},
    {{Corrugated, Color::Hex(0x7d6a58)}, kTinRoof, kIronwork, Lantern, "LAMINOIR", true},
};

/// Builds a long building in bays. An open one has doorways where the others have doors.
class HallBuilder {
public:
    // Keeps references to the piece and the style, so both must outlive the builder. The functions
    // below create it and call Build in one expression.
    HallBuilder(PieceBuilder& piece, const Style& style, Vec3 size, bool open)
        : piece_(piece), style_(style), size_(size), open_(open) {}

    void Build() {
        OnEachWall(piece_, size_, [&](float width, int side) { AddWall(width, side); });
        if (open_) {
            AddInterior();
        } else {
            piece_.Collide(Substance::Stone, kUp * size_.y / 2.0f, size_);
        }
        piece_.ShadeGround({}, {size_.x, size_.z}, 2, open_ ? 0.3f : 0.42f);
        // Lifts the origin to the top of the walls, from where the roof functions count their
        // heights. It lasts until Build returns, so whatever belongs on the ground has to be added
        // before it.
        const auto top = piece_.Moved(kUp * size_.y);
        style_.roofForm == Sawtooth ? AddSawtoothRoof() : AddGabledRoof();
    }

private:
    void AddWall(float width, int side) {
        // Setting the lowest bit makes the count odd: a wall of 30 holds about 6.5 bays and gets
        // 7, each 4.29 wide.
        const int bays = Divisions(width, kBayWidth) | 1;  // One is in the middle.
        const float bayWidth = width / static_cast<float>(bays);
        const Vec2 doorSize{bayWidth * 0.82f, std::min(4.2f, size_.y * 0.65f)};
        std::vector<Rect> doors, windows;
        for (int bay = 0; bay < bays; ++bay) {
            const float x = Mark(width, bay + 0.5f, bays);
            // Counting from the middle bay spreads the doors evenly to both sides: with 7 bays
            // they fall on 0, 3 and 6. The remainder of -3 is 0 as well, so the left half works
            // like the right.
            const bool door = (bay - bays / 2) % 3 == 0;
            if (door) doors.push_back(Standing({x, 0}, doorSize));
            // Over a door the windows start 1.6 higher than its top, which leaves a strip free for
            // the sign.
            PlanWindows(x, bayWidth, door ? doorSize.y + 1.6f : 0, windows);
        }
        for (const Rect& window : windows)
            AddGlazing(piece_, window, style_.tallWindows ? IVec2{4, 5} : IVec2{3, 2},
                       kIronwork.Shaded(1.5f));
        for (const Rect& door : doors) AddSlidingDoor(door);
        if (open_) AddLining(width, doors, windows);

        // From here on windows means every hole in the wall. Joining the lists any earlier would
        // put glazing and indoor panes into the doorways.
        windows.insert(windows.end(), doors.begin(), doors.end());
        piece_.Use(style_.wall.pattern, style_.wall.color, Role::Body, 0);
        // In an open building the holes go through the full thickness to meet the lining; in a
        // closed one they end at the depth of the door panels.
        AddPiercedWall(piece_, Standing({}, {width, size_.y}), windows,
                       open_ ? kWallThickness : kRevealDepth);
        piece_.Use(style_.wall.pattern, style_.wall.color.Shaded(0.82f));
        // There is one more pilaster than there are bays. The end ones are centred 0.15 in from
        // the corner and are 0.275 to each side, so they reach 0.125 past it and close the corner
        // with those of the next wall, which stand 0.12 proud.
        for (int bay = 0; bay <= bays; ++bay)
            AddRelief(piece_, Standing({Mark(width - 0.3f, bay, bays), 0}, {0.55f, size_.y - 0.4f}), 0.12f);
        piece_.Use(Concrete, Palette::kConcrete.Shaded(0.85f));
        AddRelief(piece_, Standing({0, size_.y - 0.4f}, {width + 0.3f, 0.4f}), 0.15f);
        // A wall 6 high has a door of 3.9 and 2.1 left above it, enough for the sign; with 1.7 or
        // less there is none.
        if (side % 2 == 0 && !style_.sign.empty() && size_.y > doorSize.y + 1.7f)
            AddSign(piece_, style_.sign, {0, doorSize.y + 0.85f}, 0.5f, style_.paint.Shaded(0.7f));
    }

    void PlanWindows(float x, float bayWidth, float above, std::vector<Rect>& windows) const {
        if (style_.tallWindows) {
            // In a wall 9 high the sill is at 2 and the window is 5.8 high. Over a door of 4.2 the
            // sill rises to 5.8, which leaves 2. What would be 1 high or less is dropped.
            const float sill = std::max(above, 2.0f), height = size_.y - 1.2f - sill;
            if (height > 1) windows.push_back(Standing({x, sill}, {bayWidth * 0.58f, height}));
            return;
        }
        // A row needs 2 free above its sill, so a wall of 12 has sills at 2.2, 5.8 and 9.4. Rows
        // that start too low over a door are skipped, not moved, and the others stay in line with
        // the bays beside them.
        for (float sill = 2.2f; sill + 2 < size_.y; sill += kStoreyHeight) {
            if (sill >= above) windows.push_back(Standing({x, sill}, {bayWidth * 0.36f, 1.25f}));
        }
    }

    void AddSlidingDoor(const Rect& opening) {
        piece_.Use(Metal, kIronwork);
        AddRelief(piece_, Standing({opening.center().x, opening.max.y}, {opening.size().x + 0.4f, 0.28f}),
                  0.18f);
        // An open doorway keeps the rail above it but gets no door.
        if (open_) return;
        AddPanel(piece_.Use(Planks, style_.paint), opening, -kRevealDepth);
        piece_.Use(Cloth, style_.paint.Shaded(0.7f), Role::Detail);
        const Vec3 foot{opening.center().x, 0.1f, -kRevealDepth};
        // Three braces fan out from the foot of the door to its top corners and the middle of its
        // top.
        for (const float x : {opening.min.x, opening.center().x, opening.max.x})
            piece_.Beam(foot, {x, opening.max.y, foot.z}, {0.16f, 0.08f}, kForward);
    }

    /// The inner face of a wall, which is its own mirror image, and its colliders.
    void AddLining(float width, const std::vector<Rect>& doors, const std::vector<Rect>& windows) {
        const auto collide = [&](const Rect& part) {
            piece_.Collide(Substance::Stone, {part.center(), -kWallThickness / 2},
                           {part.size(), kWallThickness});
        };
        // Sweeps from left to right, so the doors must be sorted by x, as AddWall leaves them. A
        // width of 30 with 7 bays gives solid parts from -15 to -14.61, -11.10 to -1.76, 1.76 to
        // 11.10 and 14.61 to 15, and a lintel over each door. Windows leave no gap in the
        // colliders.
        float from = -width / 2;
        for (const Rect& door : doors) {
            collide({{from, 0}, {door.min.x, size_.y}});
            collide({{door.min.x, door.max.y}, {door.max.x, size_.y}});
            from = door.max.x;
        }
        collide({{from, 0}, {width / 2, size_.y}});

        // The half turn flips x. The rectangles still fit because doors and windows lie evenly
        // about the middle; an uneven plan would have to be mirrored first. The colliders are
        // placed in the outer frame and so come before this.
        const auto inside = piece_.At(-kForward * kWallThickness, {0, 180, 0});
        piece_.Use(style_.wall.pattern, style_.wall.color.Shaded(kIndoorShade), Role::Body, 0);
        AddPiercedWall(piece_, Standing({}, {width, size_.y}), doors, 0);
        const auto proud = piece_.Moved(kForward * (kRevealDepth + 0.02f));
        // The lining is pierced for doors only, so the windows are panes set in front of it.
        for (const Rect& window : windows) AddPane(piece_, window, {3, 3}, kIronwork);
    }

    /// The floor, and tie beams with lamps.
    void AddInterior() {
        // The box is centred on y = 0, so the floor's top is at 0.02. The stains below are raised
        // by as much, or the floor would hide them.
        piece_.Use(Slabs, Palette::kConcrete.Shaded(kIndoorShade), Role::Floor)
            .Box({}, {size_.x - 0.1f, 0.04f, size_.z - 0.1f});
        // Worked out like the bays in AddWall, so that the beams stand at bay borders. The loop
        // leaves out both ends, where the gable walls are.
        const int frames = Divisions(size_.x, kBayWidth) | 1;
        for (int i = 1; i < frames; ++i) {
            const Vec3 middle{Mark(size_.x, i, frames), size_.y - 0.5f, 0};
            const Vec3 half = kForward * (size_.z / 2 - kWallThickness);
            AddTruss(piece_.Use(Plain, kRedLead.Shaded(0.8f), Role::Detail), middle - half, middle + half,
                     Vec2{0.8f}, 0.1f);
            piece_.Paint(Color::Hex(0xfff0b4))
                .Cone(middle - kUp * 0.8f, middle - kUp * 0.4f, 0.45f, 0.05f, 6);
            piece_.Blot(Dirt, Palette::kSoot.WithAlpha(0.45f),
                        Flat(middle) + half * piece_.rng.Float(-0.6f, 0.6f) + kUp * 0.02f, {2, 1.5f});
        }
    }

    void AddGabledRoof() {
        // Serves Lantern too, with a flatter slope: a depth of 20 rises 6.6 when gabled and 4.4
        // under a lantern.
        const Roof roof{.plan = {size_.x, size_.z},
                        .rise = size_.z * (style_.roofForm == Gabled ? 0.33f : 0.22f)};
        AddWholeRoof(piece_, roof, style_.roof, style_.wall);
        piece_.Mirrored([&](float) {
            const Vec3 eye{size_.x / 2, roof.rise * 0.4f, 0};
            piece_.Use(Corrugated, kIronwork).Cylinder(eye, eye + kRight * 0.08f, roof.rise * 0.2f, 10);
            if (!open_) return;
            piece_.Use(style_.wall.pattern, style_.wall.color.Shaded(kIndoorShade));
            const float x = size_.x / 2 - kWallThickness;
            // The gable seen from indoors, set in by the wall's thickness like the lining under
            // it.
            piece_.Triangle({x, 0, size_.z / 2}, {x, roof.rise, 0}, {x, 0, -size_.z / 2});
        });
        if (style_.roofForm != Lantern) return;

        const Vec3 size{size_.x * 0.8f, 1.7f, size_.z * 0.22f};
        // Half the lantern's depth from the ridge is where its sides stand, so taking the roof's
        // height there lets them meet the slope.
        const auto lantern = piece_.Moved(kUp * roof.HeightAt(size.z / 2));
        piece_.Use(Glazing, Palette::kGlass).Box(kUp * size.y / 2.0f, size);
        const auto top = piece_.Moved(kUp * size.y);
        AddWholeRoof(piece_, {.plan = {size.x, size.z}, .rise = size.z * 0.25f}, style_.roof, style_.wall);
    }

    void AddSawtoothRoof() {
        const int teeth = Divisions(size_.x, 1.4f * kBayWidth);
        // A tooth 6.44 wide, 1.4 bays, rises about 2.7.
        const float width = size_.x / static_cast<float>(teeth), rise = width * 0.42f;
        for (int i = 0; i < teeth; ++i) {
            const auto tooth = piece_.Moved(kRight * Mark(size_.x, i, teeth));
            piece_.Use(style_.wall.pattern, style_.wall.color);
            piece_.CollideWith(Substance::Stone, [&] {
                // The wedge climbs from the tooth's origin towards +x, so its upright face is at x
                // = width, and the glass goes there.
                piece_.Extrude({{0, 0}, {width, 0}, {width, rise}}, size_.z);
            });
            piece_.Use(style_.roof.pattern, style_.roof.color)
                .Beam(kUp * 0.05f, {width + 0.2f, rise + 0.14f, 0}, {size_.z + 0.5f, 0.14f});
            piece_.Use(Glazing, Palette::kGlass)
                .Box({width, rise * 0.5f, 0}, {0.1f, rise * 0.7f, size_.z - 1.2f});
        }
    }

    PieceBuilder& piece_;
    const Style& style_;
    Vec3 size_;
    bool open_;
};

}  // namespace

void Warehouse(PieceBuilder& piece, const SceneryForm& form) {
    HallBuilder(piece, Choose(kWarehouses, form), form.size, false).Build();
}

// Chooses from the same table as Warehouse, so one form gives the same finish closed or open.
void OpenWarehouse(PieceBuilder& piece, const SceneryForm& form) {
    HallBuilder(piece, Choose(kWarehouses, form), form.size, true).Build();
}

void Hall(PieceBuilder& piece, const SceneryForm& form) {
    HallBuilder(piece, Choose(kHalls, form), form.size, false).Build();
}

void OpenHall(PieceBuilder& piece, const SceneryForm& form) {
    HallBuilder(piece, Choose(kHalls, form), form.size, true).Build();
}

void Canopy(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    const int bays = Divisions(size.x, 5);
    piece.Use(Metal, Color::Hex(0x46604f));
    for (int i = 0; i <= bays; ++i) {
        // The row is 0.3 shorter than the roof, so the outer faces of the end posts, 0.24 wide,
        // are 0.03 inside its edge.
        const float x = Mark(size.x - 0.3f, i, bays);
        piece.Box({x, size.y - 0.1f, 0}, {0.16f, 0.2f, size.z});
        for (const float side : {-1.0f, 1.0f}) {
            const float z = side * (size.z / 2 - 0.15f);
            AddSolid(piece, Substance::Metal, {x, 0, z}, {0.24f, size.y, 0.24f});
            piece.Beam({x, size.y * 0.75f, z}, {x, size.y - 0.1f, z * 0.7f}, Vec2{0.1f});
        }
    }
    piece.ShadeGround({}, Vec2{size.x, size.z} * 0.8f, 2, 0.3f);
    const auto top = piece.Moved(kUp * size.y);
    AddWholeRoof(piece, {.plan = {size.x, size.z}, .rise = size.z * 0.25f, .hip = size.z * 0.4f},
                 Choose(std::array{kTinRoof, kRustyRoof, kWarehouses[2].roof}, form), {});
}

void Laboratory(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    const Finish wall =
        Choose(std::array<Finish, 2>{{{Plaster, Color::Hex(0xc9c6b6)}, {Brick, kOldBrick}}}, form);
    const int storeys = Divisions(size.y, kStoreyHeight);
    // The storeys share the height evenly; 11 split in three makes 3.67. Doors, windows and ledges
    // are shares of this, so they keep their places when it changes.
    const float storey = size.y / static_cast<float>(storeys);
    OnEachWall(piece, size, [&](float width, int side) {
        const int bays = Divisions(width, 3.4f) | 1;
        std::vector<Rect> openings;
        // Goes through the bays floor by floor from the ground up: i / bays is the floor and i %
        // bays the bay.
        for (int i = 0; i < bays * storeys; ++i) {
            const int floor = i / bays;
            const Vec2 foot{Mark(width, i % bays + 0.5f, bays), storey * static_cast<float>(floor)};
            // With 7 bays, i = 3 is the middle of the ground floor. The door is put at x = 0,
            // which matches because the count is odd.
            if (side == 0 && i == bays / 2) {
                AddDoor(piece, openings.emplace_back(Standing({0, 0.05f}, {1.6f, storey * 0.7f})),
                        {kIronwork, Palette::kConcrete});
            } else {
                const Vec2 pane{width / static_cast<float>(bays) * 0.75f, storey * 0.42f};
                AddGlazing(piece, openings.emplace_back(Standing(foot + Vec2{0, storey * 0.36f}, pane)),
                           {4, 2}, Palette::kLinen);
            }
        }
        AddPiercedWall(piece.Use(wall.pattern, wall.color, Role::Body, 0), Standing({}, {width, size.y}),
                       openings, kRevealDepth);
        piece.Use(Concrete, Palette::kConcrete);
        // Ledges mark the storeys. The top one is 0.7 high and centred on the roof line, so 0.35
        // of it stands up as a parapet.
        for (int i = 1; i <= storeys; ++i)
            piece.Box({0, storey * static_cast<float>(i), 0},
                      {width + 0.3f, i < storeys ? 0.2f : 0.7f, 0.3f});
        // The rest is for the front: a slab over the door, and a sign at 1.1 storeys, between the
        // ledge at 1 and the next window sills at 1.36.
        if (side != 0) return;
        piece.Box({0, storey * 0.8f, 0.8f}, {3.4f, 0.16f, 1.6f});
        AddSign(piece, form.variant % 2 == 0 ? "LABORATOIRE" : "DIRECTION", {0, storey * 1.1f}, 0.4f,
                kIronwork);
    });
    piece.Collide(Substance::Stone, kUp * size.y / 2.0f, size);
    piece.ShadeGround({}, {size.x, size.z}, 1.8f);

    // From here on heights count from the roof.
    const auto top = piece.Moved(kUp * size.y);
    piece.Use(Gravel, Palette::kAsphalt).Box({}, {size.x, 0.1f, size.z});
    piece.Use(wall.pattern, wall.color).Box({size.x * 0.25f, 1.2f, 0}, {size.x * 0.2f, 2.4f, size.z * 0.4f});
    piece.Use(Metal, Palette::kSteel);
    for (const float x : {-0.4f, -0.28f, -0.16f}) {
        const auto vent = piece.Moved(size * Vec3{x, 0, 0.15f});
        piece.Lathe({{0.3f, 0}, {0.3f, 1.7f}, {0.6f, 1.7f}, {0.05f, 2.1f}}, 7);
    }
    // The mast goes to even variants, the ones whose sign reads LABORATOIRE.
    if (form.variant % 2 == 0) AddTruss(piece, {0, 0, -1}, {0, 10, -1}, {1.2f, 0.2f}, 0.1f);
}

}  // namespace bw::Scenery
