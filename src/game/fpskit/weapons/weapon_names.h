#pragma once

#include <string_view>

/// A first-person weapon whose object has one of these names behaves in a way of its own.
namespace bw::WeaponName {

inline constexpr std::string_view Grenade = "Frag Grenade";   ///< Selecting it throws it.
inline constexpr std::string_view RocketLauncher = "RPG";     ///< Its rocket shows only while it is loaded.
inline constexpr std::string_view RotaryGun = "HMG2";         ///< Its barrels spin while the trigger is held.
inline constexpr std::string_view TwinPistols = "DualM1911";  ///< The two take turns.
inline constexpr std::string_view ClipRifle = "M1Grand";      ///< It throws its empty clip out.

// These show each round going in.
inline constexpr std::string_view Shotgun = "TenchShootGun";
inline constexpr std::string_view Revolver = "Revolver";
inline constexpr std::string_view HeavyRevolver = "Revolver2";
inline constexpr std::string_view GrenadeLauncher = "GrenadeLauncher";

}  // namespace bw::WeaponName
