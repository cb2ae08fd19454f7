/*
 * Gives code one shared, compile-time spelling for two scene names.
 */
#pragma once

#include <string_view>

namespace bw::SceneName {

inline constexpr std::string_view Loading = "Loading";  ///< Scene 0.
inline constexpr std::string_view MainMenu = "MainMenu";

}  // namespace bw::SceneName
