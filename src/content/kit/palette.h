/*
 * Defines the base colours as inline compile-time constants, so sources that include them share
 * one definition and need no set-up at start. A constant is the middle of a range rather than the
 * exact shade of a face: MeshBuilder lightens or darkens its paint for each face it builds, by a
 * factor from 0.97 to 1.03 at its starting variation. Colours that should stay apart on a model
 * therefore need to differ by more than that. Changing a value recolours whatever names it.
 */
#pragma once

#include "engine/core/color.h"

/// The muted colours that every model shares. Take a variant with Shaded() before adding a new one.
namespace bw::Palette {

// Cloth and kit.
inline constexpr Color kOlive = Color::Hex(0x6b7043);
inline constexpr Color kKhaki = Color::Hex(0xa8976a);
inline constexpr Color kCanvas = Color::Hex(0xbcae85);
inline constexpr Color kFieldGrey = Color::Hex(0x636d70);
inline constexpr Color kLeather = Color::Hex(0x554030);
inline constexpr Color kLinen = Color::Hex(0xe2ddcd);
inline constexpr Color kSkin = Color::Hex(0xc69d82);

// Metal and wood.
inline constexpr Color kGunmetal = Color::Hex(0x3d4147);
inline constexpr Color kSteel = Color::Hex(0x80868c);
inline constexpr Color kBrass = Color::Hex(0xc9a24b);
inline constexpr Color kRust = Color::Hex(0x8f5132);
inline constexpr Color kWalnut = Color::Hex(0x664630);
inline constexpr Color kTimber = Color::Hex(0x9c7a50);
inline constexpr Color kRubber = Color::Hex(0x2a2928);

// Buildings.
inline constexpr Color kBrick = Color::Hex(0x9a5741);
inline constexpr Color kPlaster = Color::Hex(0xd6c9ac);
inline constexpr Color kSlate = Color::Hex(0x535c68);
inline constexpr Color kTile = Color::Hex(0xa35d3d);
inline constexpr Color kStone = Color::Hex(0x9b968a);
inline constexpr Color kConcrete = Color::Hex(0x96958e);
inline constexpr Color kGlass = Color::Hex(0x52707f);
inline constexpr Color kSoot = Color::Hex(0x242323);

// Ground and plants.
inline constexpr Color kAsphalt = Color::Hex(0x5b5a58);
inline constexpr Color kEarth = Color::Hex(0x786148);
inline constexpr Color kSand = Color::Hex(0xb9a77c);
inline constexpr Color kGrass = Color::Hex(0x72834a);
inline constexpr Color kLeaf = Color::Hex(0x4f6a3a);
inline constexpr Color kWater = Color::Hex(0x3f626e);

// Accents.
inline constexpr Color kSignalRed = Color::Hex(0xa8322b);
inline constexpr Color kSignalYellow = Color::Hex(0xd9b23f);

}  // namespace bw::Palette
