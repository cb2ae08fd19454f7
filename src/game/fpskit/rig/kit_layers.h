#pragma once

namespace bw {

/// The layers that mean something of their own where the first-person rig is played.
namespace KitLayer {

inline constexpr int Props = 0;
inline constexpr int ViewModel = 8;  ///< The arms and weapons, which the weapon camera draws.
inline constexpr int World = 10;
inline constexpr int Player = 11;
inline constexpr int Cartridge = 12;
inline constexpr int Soldier = 13;
inline constexpr int Overlay = 14;  ///< Left in place when the world is recentred.
inline constexpr int Lean = 20;

}  // namespace KitLayer

/// Step orders: input first, then hub, body and look; the camera follows them and the weapons the camera.
namespace KitOrder {

inline constexpr int Input = -60;
inline constexpr int Hub = -50;
inline constexpr int Inventory = -40;
inline constexpr int Look = -30;
inline constexpr int Body = -20;
inline constexpr int Camera = 20;
inline constexpr int Sway = 30;
inline constexpr int Sights = 40;
inline constexpr int FullBody = 50;

}  // namespace KitOrder
}  // namespace bw
