#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/render/atmosphere.h"

namespace bw {

enum class Sky { Morning, Overcast, Dusk, Night };

/// In the order of the enumeration.
inline constexpr std::array<std::string_view, 4> kSkyNames{"morning", "overcast", "dusk", "night"};

std::optional<Sky> SkyNamed(std::string_view name);

/// Assign it to Atmosphere::Current().
Atmosphere AtmosphereOf(Sky sky);

}  // namespace bw
