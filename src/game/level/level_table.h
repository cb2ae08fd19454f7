#pragma once

#include <string_view>

namespace bw {

inline constexpr int kLevelCount = 31;

enum class Environment { Suburbs, Port, Industrial };

/// Where and in what weather a level is played.
struct LevelSetting {
    Environment environment;
    int sky;            ///< 0 morning, 1 overcast, 2 dusk, 3 night.
    float activeRange;  ///< See EnemyAI::ActiveRange.
};

constexpr bool IsLevel(int number) {
    return number >= 1 && number <= kLevelCount;
}

/// Throws std::out_of_range unless IsLevel.
const LevelSetting& SettingOfLevel(int number);

std::string_view SceneOf(Environment environment);

}  // namespace bw
