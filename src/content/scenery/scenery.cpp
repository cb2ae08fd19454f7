/*
 * Turns a kind's name and a form into a scene object, by way of a fixed table that pairs each name
 * with a usual size and the function that draws it. BuildScenery finds the row, lets CompletedForm
 * fill in and check the measures, gets the finished piece from PieceOf and furnishes a new root
 * with it. PieceOf remembers the pieces that are still in use, and relies on getting a completed
 * form. PlaceScenery wraps the same path in a position and a yaw, for one piece or for a table of
 * them.
 */
#include "content/scenery/scenery.h"

#include <map>

#include "content/scenery/kinds/shapes.h"
#include "engine/core/strings.h"

namespace bw {
namespace {

using namespace Scenery;

// Both limits are shares of a kind's usual measure, and CompletedForm applies them to each axis by
// itself. A house is usually 9 wide, so its x may run from 2.25 to 900.
constexpr float kLeastScale = 0.25f;
constexpr float kGreatestScale = 100;

// Makes a row with the stretched flag set and no equip function. The plain rows leave the flag
// false, so PieceOf draws them at a scale of 1 and their shapes have to follow the size in the
// form themselves.
SceneryKind Stretched(std::string_view name, Vec3 size, Shape* shape) {
    return {name, size, shape, nullptr, true};
}

/// A building's height is that of its walls. shapes.h says what else a size or a variant means.
const SceneryKind kKinds[] = {
    {"ground", {40, 1, 40}, Ground},
    {"horizon", {200, 45, 200}, Horizon},
    {"dirt", {5, 1, 4}, DirtPatch},
    {"tufts", {6, 0.35f, 6}, Tufts},
    {"crater", {4, 0.35f, 4}, Crater},
    {"road", {20, 0.1f, 10.4f}, Road},
    {"crossroads", {10.4f, 0.1f, 10.4f}, Crossroads},
    {"t-junction", {10.4f, 0.1f, 10.4f}, TJunction},
    {"path", {4, 0.03f, 1.3f}, Path},
    {"house", {9, 6, 7.5f}, House},
    {"cottage", {9, 3.3f, 6.5f}, House},
    {"shop", {9, 6.2f, 8}, Shop},
    {"shed", {3.2f, 2.1f, 2.6f}, Shed},
    {"church", {9, 7, 22}, Church},
    {"ruin", {9, 6, 7.5f}, Ruin},
    {"rubble", {3.5f, 0.8f, 3}, Rubble},
    {"tree", {6, 8, 6}, Tree},
    {"poplar", {3, 13, 3}, Poplar},
    {"pine", {4.5f, 10, 4.5f}, Pine},
    {"dead-tree", {4, 6, 4}, DeadTree},
    {"bush", {1.8f, 1.2f, 1.8f}, Bush},
    {"hedge", {6, 1.4f, 0.9f}, Hedge},
    {"garden-wall", {6, 1.1f, 0.36f}, GardenWall},
    {"fence", {6, 1.05f, 0.1f}, Fence},
    {"sandbags", {3, 1.05f, 0.55f}, Sandbags},
    {"sandbag-nest", {4.2f, 1.05f, 1.6f}, SandbagNest},
    {"tank-trap", {1.5f, 1.2f, 1.5f}, TankTrap},
    {"barbed-wire", {4, 1.1f, 1}, BarbedWire},
    {"crate", {0.9f, 0.9f, 0.9f}, Crate},
    {"barrel", {0.6f, 0.9f, 0.6f}, Barrel},
    {"lamp-post", {0.4f, 4, 0.4f}, LampPost},
    {"telegraph-line", {24, 7.5f, 1.6f}, TelegraphLine},
    {"signpost", {1, 2.6f, 1}, Signpost},
    {"wrecked-lorry", {2.2f, 2.3f, 5.6f}, WreckedLorry},
    {"smoke", {5, 30, 5}, Scorch, AddSmoke},
    Stretched("lorry", {2.2f, 2.7f, 5.6f}, Lorry),
    {"coast", {200, 45, 200}, Coast},
    {"concrete", {12, 1, 12}, ConcreteYard},
    {"gravel", {12, 1, 8}, GravelYard},
    {"cobbles", {12, 1, 12}, CobbledYard},
    {"flagstones", {12, 1, 8}, FlaggedYard},
    {"lane", {20, 1, 11}, Lane},
    {"puddle", {3, 1, 2}, Puddle},
    {"litter", {24, 0.3f, 16}, Litter},
    {"town-hall", {19, 7, 11}, TownHall},
    {"customs-house", {19, 7, 11}, CustomsHouse},
    {"manor", {34, 9.3f, 14}, Manor},
    Stretched("monument", {5, 9.8f, 5}, Monument),
    Stretched("fountain", {5, 3.2f, 5}, Fountain),
    Stretched("stall", {3.2f, 2.6f, 2}, Stall),
    Stretched("bench", {1.8f, 0.9f, 0.6f}, Bench),
    {"graves", {8, 1.2f, 2}, Graves},
    {"greenhouse", {16, 3, 8}, Greenhouse},
    {"crops", {8, 0.4f, 4}, Crops},
    Stretched("haystack", {4, 3.5f, 4}, Haystack),
    Stretched("cart", {1.8f, 1.6f, 3.4f}, Cart),
    Stretched("windmill", {8, 22, 8}, Windmill),
    {"woods", {30, 11, 8}, Woods},
    {"watch-tower", {3.4f, 4.5f, 3.4f}, WatchTower},
    Stretched("bunker", {8, 3, 6}, Bunker),
    Stretched("tent", {4, 2.7f, 5}, Tent),
    {"ramp", {3, 1.1f, 5}, Ramp},
    {"platform", {10, 1.1f, 4}, Platform},
    {"high-wall", {10, 2.8f, 0.4f}, HighWall},
    {"wire-fence", {9, 2.3f, 0.1f}, WireFence},
    {"gate", {8, 3.2f, 0.9f}, Gate},
    Stretched("sentry-box", {1.4f, 2.8f, 1.4f}, SentryBox),
    Stretched("floodlight", {0.5f, 8, 2}, Floodlight),
    {"water", {60, 1, 60}, Water, AddWavelets},
    {"quay", {20, 6, 1}, Quay},
    {"quay-steps", {8, 3.2f, 1.8f}, QuaySteps},
    {"pier", {24, 6, 6}, Pier},
    Stretched("bollard", {0.5f, 0.7f, 0.5f}, Bollard),
    {"rocks", {12, 2.4f, 5}, Rocks},
    Stretched("lighthouse", {7, 23, 7}, Lighthouse),
    Stretched("cargo-ship", {62, 20, 11}, CargoShip),
    Stretched("tug", {18, 8, 5.4f}, Tug),
    Stretched("fishing-boat", {10, 7, 3.4f}, FishingBoat),
    Stretched("rowing-boat", {4.2f, 0.6f, 1.5f}, RowingBoat),
    Stretched("submarine", {52, 8, 5.6f}, Submarine),
    Stretched("crane", {7, 22, 7}, Crane),
    {"crate-stack", {4.5f, 2.4f, 3}, CrateStack},
    {"sack-stack", {2, 1.1f, 1.8f}, SackStack},
    {"covered-cargo", {4.5f, 1.9f, 2.4f}, CoveredCargo},
    {"logs", {5, 1.3f, 2.5f}, Logs},
    Stretched("cable-drum", {1.6f, 1.6f, 1.1f}, CableDrum),
    {"nets", {4, 2.2f, 1}, Nets},
    {"warehouse", {32, 8, 14}, Warehouse},
    {"open-warehouse", {32, 7, 16}, OpenWarehouse},
    {"hall", {40, 10, 20}, Hall},
    {"open-hall", {40, 10, 22}, OpenHall},
    {"canopy", {15, 4, 8}, Canopy},
    {"laboratory", {24, 7.2f, 11}, Laboratory},
    Stretched("chimney", {4.4f, 34, 4.4f}, Chimney),
    Stretched("storage-tank", {12, 9, 12}, StorageTank),
    Stretched("boiler", {7, 3, 2.4f}, Boiler),
    Stretched("gasholder", {30, 22, 30}, Gasholder),
    Stretched("water-tower", {8, 20, 8}, WaterTower),
    Stretched("cooling-tower", {22, 30, 22}, CoolingTower),
    Stretched("furnace", {22, 28, 10}, Furnace),
    {"pipes", {20, 5.6f, 1.6f}, Pipes},
    {"gantry", {18, 9, 5}, Gantry},
    Stretched("conveyor", {32, 17, 7}, Conveyor),
    {"heap", {10, 3.8f, 8}, Heap},
    Stretched("machine", {3.2f, 1.9f, 1.4f}, Machine),
    {"rails", {24, 0.1f, 3.6f}, Rails},
    Stretched("buffer-stop", {2, 1.3f, 2.4f}, BufferStop),
    Stretched("wagon", {9, 3.8f, 2.8f}, Wagon),
    Stretched("locomotive", {11, 4.2f, 2.8f}, Locomotive),
    Stretched("rail-signal", {1, 7, 1}, RailSignal),
};

// Returns the shared piece for a form, or draws it when nobody holds one. The kind, all three
// measures and the variant make up the key, so two forms must agree exactly to share. The form
// must have been through CompletedForm: a 0 left in it would flatten a stretched kind, and a NaN
// would upset the order of the map.
std::shared_ptr<const Piece> PieceOf(const SceneryKind& kind, const SceneryForm& form) {
    // The map holds weak pointers, so it keeps no piece alive by itself. Its keys only view the
    // names in kKinds, which last as long as the program.
    static std::map<std::tuple<std::string_view, float, float, float, int>, std::weak_ptr<const Piece>>
        pieces;
    // A reference into a std::map stays valid while other entries are added, so this entry can be
    // filled in below without a second lookup. A new key starts with an empty pointer, which fails
    // to lock just as an expired one does.
    std::weak_ptr<const Piece>& known =
        pieces[{kind.name, form.size.x, form.size.y, form.size.z, form.variant}];
    if (std::shared_ptr<const Piece> piece = known.lock()) return piece;

    // The seed comes from the variant and the width in whole tenths, so a form gets the same
    // random details when its piece is dropped and drawn again. Variant 2 at a width of 9 gives 2
    // * 7919 + 90 = 15928. Height and depth play no part.
    PieceBuilder builder(static_cast<std::uint64_t>(form.variant) * 7919 +
                         static_cast<std::uint64_t>(form.size.x * 10));
    {
        // A stretched shape must draw at its usual size whatever the form says, or the size would
        // count twice. A boiler asked for at 14 by 3 by 2.4 gets a scale of 2, 1, 1. The scope
        // ends `fitted` before FinishPiece is called.
        const auto fitted = builder.At(Pose{.scale = kind.stretched ? form.size / kind.usualSize : Vec3{1}});
        kind.shape(builder, form);
    }
    auto piece = std::make_shared<const Piece>(builder.FinishPiece());
    known = piece;
    return piece;
}

}  // namespace

std::span<const SceneryKind> SceneryKinds() {
    return kKinds;
}

// Compares whole names, in table order. The pointer leads into kKinds, so it stays valid and is
// not the caller's to delete.
const SceneryKind* FindSceneryKind(std::string_view name) {
    const SceneryKind* found = std::ranges::find(kKinds, name, &SceneryKind::name);
    return found == std::end(kKinds) ? nullptr : found;
}

SceneryForm CompletedForm(const SceneryKind& kind, SceneryForm form) {
    // PieceOf casts the variant to an unsigned number for its seed, and counts on this check.
    if (form.variant < 0)
        throw std::invalid_argument(Concat("the variant of a ", kind.name, " cannot be negative"));
    for (int axis = 0; axis < 3; ++axis) {
        const float usual = kind.usualSize[axis];
        // Has to come before the range check, which a 0 would fail.
        if (form.size[axis] == 0) form.size[axis] = usual;
        // Written as a negated test so that a NaN, which fails both comparisons, is refused too.
        // Negative measures fall below the lower limit.
        if (!(form.size[axis] >= usual * kLeastScale && form.size[axis] <= usual * kGreatestScale)) {
            throw std::invalid_argument(Concat("the size of a ", kind.name, " in ", "xyz"[axis],
                                               " must be from ", usual * kLeastScale, " to ",
                                               usual * kGreatestScale));
        }
    }
    return form;
}

// The name, the variant and the size are checked before Object::Make, so a refused request leaves
// no half-built object behind.
Object& BuildScenery(std::string_view kindName, SceneryForm form) {
    const SceneryKind* kind = FindSceneryKind(kindName);
    if (!kind) throw std::invalid_argument(Concat("there is no scenery called \"", kindName, '"'));
    form = CompletedForm(*kind, form);
    const std::shared_ptr<const Piece> piece = PieceOf(*kind, form);

    Object& root = Object::Make(std::string(kindName));
    Furnish(root, piece);
    // Runs for each object, even when its piece was already known, because what it adds is not
    // part of the shared piece.
    if (kind->equip) kind->equip(root, form);
    return root;
}

// The lambda borrows the arguments, so it is good only for the length of this call. `yaw` is in
// degrees: 0 leaves a piece facing +z, and 90 turns it to +x.
Object& PlaceScenery(std::string_view kind, Vec3 position, float yaw, const SceneryForm& form) {
    return Spawn([&]() -> Object& { return BuildScenery(kind, form); }, position, FromEuler(0, yaw, 0));
}

// Rows are placed in table order. One that throws ends the loop, with the rows before it already
// placed.
void PlaceScenery(std::span<const SceneryPlacing> table) {
    for (const SceneryPlacing& row : table) PlaceScenery(row.kind, row.position, row.yaw, row.form);
}

}  // namespace bw
