#pragma once

#include "content/scenery/piece_builder.h"
#include "content/scenery/scenery.h"

/// The shape of each kind of scenery. The table of kinds is in scenery.cpp.
namespace bw::Scenery {

using Shape = void(PieceBuilder& piece, const SceneryForm& form);

// terrain.cpp
Shape Ground;   ///< Level, at height 0. Variants: grass, bare earth, concrete, cinders, cobbles.
Shape Horizon;  ///< Fields, hills of the given height and lines of trees, around a ground of the given size.
Shape Coast;    ///< A horizon that sinks below the sea on the -z side of its origin.
Shape Puddle;
Shape Litter;  ///< Stains, boards, paper and weeds, none of which is in the way.
Shape DirtPatch;
Shape Tufts;
Shape Crater;

// roads.cpp. The width includes both pavements, and the height is theirs. Even variants are cobbled, odd ones
// asphalt.
Shape Road;
Shape Crossroads;
Shape TJunction;  ///< Has no arm toward -z.
Shape Path;
Shape Lane;  ///< A road without pavements.
// Sheets that lie on the ground, and under roads. Two of them must not overlap.
Shape ConcreteYard;
Shape GravelYard;  ///< Even variants are pale, odd ones cinders.
Shape CobbledYard;
Shape FlaggedYard;

// houses.cpp, church.cpp and ruins.cpp
Shape House;  ///< A storey for every 3 m; eight styles. At widths of 7 to 9 m its door is central.
Shape Shop;
Shape Shed;
Shape Church;  ///< Its tower is at the front.
Shape Ruin;    ///< Can be entered.
Shape Rubble;

// plants.cpp
Shape Tree;
Shape Poplar;
Shape Pine;
Shape DeadTree;
Shape Bush;
Shape Hedge;

// barriers.cpp
Shape GardenWall;  ///< Even variants are stone, odd ones brick.
Shape Fence;       ///< Even variants are painted, odd ones bare.
Shape Sandbags;
Shape SandbagNest;  ///< A bow that bulges toward +z.
Shape TankTrap;
Shape BarbedWire;

// props.cpp and wrecks.cpp
Shape Crate;   ///< Even variants are bare wood, odd ones army green.
Shape Barrel;  ///< Variants: green, rusty and grey steel, and a wooden cask.
Shape LampPost;
Shape TelegraphLine;  ///< Has a pole at each end, and about every 24 m between.
Shape Signpost;
Shape Lorry;  ///< Variants: grey and olive under a tarpaulin, and two with an open load.
Shape WreckedLorry;
Shape Scorch;
void AddSmoke(Object& root, const SceneryForm& form);

// civic.cpp and farming.cpp
Shape TownHall, CustomsHouse, Manor, Monument, Fountain, Stall, Bench, Graves;
Shape Greenhouse;  ///< Can be walked through along x.
Shape Crops;       ///< Low rows that are walked over. Variants: cabbages, flowers, stubble.
Shape Haystack, Cart, Windmill;
Shape Woods;  ///< A belt of trees and undergrowth that nobody gets through.

// military.cpp
Shape WatchTower;  ///< Its height is its floor's. Odd variants have stairs behind, 1.9 times as long.
Shape Bunker, Tent, SentryBox, Floodlight;
Shape Ramp;  ///< Rises toward -z. Even variants are concrete, odd ones wood.
Shape Platform;
Shape HighWall;  ///< Variants: brick, stone, and concrete with wire.
Shape WireFence;
Shape Gate;  ///< Even variants stand open toward -z, odd ones are shut.

// port/sea.cpp
Shape Water;  ///< At height 0, with no collider.
void AddWavelets(Object& root, const SceneryForm& form);
/// The wall below the edge of the ground, with the water toward +z. Even variants have a kerb that keeps
/// walkers from falling in, and bollards.
Shape Quay;
Shape QuaySteps;  ///< Stands like a quay, and goes down its face toward -x.
Shape Pier;       ///< Its deck is at height 0, and open at the -x end.
Shape Bollard, Rocks, Lighthouse;

// port/ships.cpp. The bow is toward +x, and the waterline at height 0.
Shape CargoShip;  ///< Its deck is 4 m above the water.
Shape Tug, FishingBoat, RowingBoat, Submarine;

// port/cargo.cpp
Shape Crane;  ///< Can be walked under. Its jib reaches 13 m toward +z.
Shape CrateStack, SackStack, CoveredCargo, CableDrum, Nets;
Shape Logs;  ///< Odd variants are pipes.

// works/halls.cpp. The open ones have a doorway in the middle of each wall, and in every third bay from
// there.
Shape Warehouse, OpenWarehouse;  ///< Variants: brick, tin, stone, boards.
Shape Hall, OpenHall;            ///< Even variants have a sawtooth roof, odd ones a lantern.
Shape Canopy;
Shape Laboratory;  ///< Odd variants are brick offices.

// works/plant.cpp
Shape Chimney, StorageTank, Boiler, Gasholder, WaterTower, CoolingTower, Furnace, Gantry, Machine;
Shape Pipes;     ///< On trestles about 14 m apart.
Shape Conveyor;  ///< Rises to a hopper at its +x end.
Shape Heap;      ///< Variants: coal, ore, sand, slag.

// works/railway.cpp
Shape Rails;  ///< Walked over. Odd variants are sunk in the paving.
Shape Wagon;  ///< Variants: van, coal, tank, flat.
Shape BufferStop, Locomotive, RailSignal;

// Shared by several kinds.

inline constexpr Color kOldBrick = Color::Hex(0x976652);

/// The entry of `choices` that the form's variant picks.
template <class Choices>
const auto& Choose(const Choices& choices, const SceneryForm& form) {
    return choices[static_cast<size_t>(form.variant) % std::size(choices)];
}

/// How many steps of about `step` make up `length`; at least one.
inline int Divisions(float length, float step) {
    return std::max(1, Round(length / step));
}
/// The `index`th of the `count + 1` even marks along a length that is centred on 0.
inline float Mark(float length, float index, int count) {
    return length * (index / static_cast<float>(count) - 0.5f);
}

void AddTuft(PieceBuilder& piece, Vec3 foot, float height);
/// Long grass on both sides of something that runs along x.
void AddWeeds(PieceBuilder& piece, Vec2 footprint);
/// Loose bricks and stones within an ellipse.
void AddDebris(PieceBuilder& piece, Vec2 radii, int count);

}  // namespace bw::Scenery
