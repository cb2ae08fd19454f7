#pragma once

namespace bw {

/// What an object is to the rules. Layers are compared by number.
namespace Layer {

inline constexpr int Default = 0;
inline constexpr int Sensor = 2;       ///< Large triggers and wrecks; queries pass them by default.
inline constexpr int PlayerModel = 9;  ///< What is drawn of the player; his own scope leaves it out.
inline constexpr int Scenery = 10;
inline constexpr int PlayerSide = 11;
inline constexpr int Casing = 12;  ///< And the limbs of ragdolls: they meet only the ground.
inline constexpr int Rocket = 13;
inline constexpr int Shell = 14;  ///< The player's tank shells.
inline constexpr int EnemySoldier = 15;
inline constexpr int EnemyShell = 16;
inline constexpr int TankPart = 17;
inline constexpr int ObjectiveModel = 18;
/// A tank's solid hull, which shells and rockets pass: they strike the trigger around it on TankPart.
inline constexpr int TankBody = 19;
inline constexpr int NoiseSurface = 24;
inline constexpr int TankerPart = 26;
inline constexpr int CountedGunner = 28;
inline constexpr int Gunner = 29;

}  // namespace Layer

}  // namespace bw
