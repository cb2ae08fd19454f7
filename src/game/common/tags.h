/*
 * Compile-time strings for object tags, grouped by what an object is, which tank model it is, and
 * which surface it presents to an impact.
 */
#pragma once

#include <string_view>

namespace bw {

namespace Tag {

inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view BoundaryCollider = "BoundaryCollider";
inline constexpr std::string_view SurvalianceCamera = "SurvalianceCamera";
// Pref::Tank holds the same text as a profile key; the namespaces keep the two apart.
inline constexpr std::string_view Tank = "Tank";
inline constexpr std::string_view Flak88 = "Flak88";
// Tank models, which say how wheels and tracks sit.
inline constexpr std::string_view RussianTank = "RussianTank";
// Compares unequal to RussianTank, so code that means both models has to test both.
inline constexpr std::string_view RussianTank2 = "RussianTank2";
inline constexpr std::string_view AmericanTank = "AmericanTank";
inline constexpr std::string_view AmericanTank2 = "AmericanTank2";
// Contains the text of RussianTank, so a whole comparison tells them apart where a substring
// search would not.
inline constexpr std::string_view EnemyRussianTank = "EnemyRussianTank";

// Surfaces, which choose the effect and the mark of an impact.
inline constexpr std::string_view Stone = "Stone";
inline constexpr std::string_view Flesh = "Flesh";
inline constexpr std::string_view Dirt = "Dirt";
inline constexpr std::string_view Wood = "Wood";
inline constexpr std::string_view Glass = "Glass";
inline constexpr std::string_view Metal = "Metal";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view NoHitMark = "NoHitMark";
inline constexpr std::string_view PickUp = "PickUp";
inline constexpr std::string_view Usable = "Usable";

}  // namespace Tag

}  // namespace bw
