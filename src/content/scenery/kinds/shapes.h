#pragma once

#include "content/scenery/piece_builder.h"
#include "content/scenery/scenery.h"

/// The shape of each kind of scenery. The table of kinds is in scenery.cpp.
namespace bw::Scenery {

using Shape = void(PieceBuilder& piece, const SceneryForm& form);

// terrain.cpp
Shape Ground;   ///< Level, at height 0. Variants: grass, bare earth, concrete.
Shape Horizon;  ///< Fields, hills of the given height and lines of trees, around a ground of the given size.
Shape DirtPatch;
Shape Tufts;
Shape Crater;

// roads.cpp. The width includes both pavements, and the height is theirs. Even variants are cobbled, odd ones
// asphalt.
Shape Road;
Shape Crossroads;
Shape TJunction;  ///< Has no arm toward -z.
Shape Path;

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
Shape WreckedLorry;
Shape Scorch;
void AddSmoke(Object& root, const SceneryForm& form);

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
