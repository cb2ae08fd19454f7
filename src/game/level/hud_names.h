#pragma once

#include <string_view>

/// HUD objects that the level hides and shows in a way of their own, known by their names.
namespace bw::HudName {

inline constexpr std::string_view Minimap = "MiniMapCanvas2D";
inline constexpr std::string_view Navigation = "HUD Navigation Canvas";
inline constexpr std::string_view CarControls = "DrovikCanvas";

}  // namespace bw::HudName
