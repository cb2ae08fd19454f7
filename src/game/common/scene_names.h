#pragma once

#include <string_view>

namespace bw::SceneName {

inline constexpr std::string_view Loading = "Loading";  ///< Scene 0.
inline constexpr std::string_view MainMenu = "MainMenu";
inline constexpr std::string_view Suburbs = "SuburbsEnv";
inline constexpr std::string_view Port = "PortEnvironment";
inline constexpr std::string_view Industrial = "IndustrialEnv";

}  // namespace bw::SceneName
