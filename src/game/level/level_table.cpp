/*
 * Fixed table of where each level is played, under which sky and with what active range, plus the
 * scene name for each environment.
 */
#include "game/level/level_table.h"

#include <array>

namespace bw {
namespace {

using enum Environment;

// clang-format off
constexpr std::array<LevelSetting, kLevelCount> kSettings{{
    {Suburbs, 0, 50},    {Port, 1, 50},    {Industrial, 2, 80}, {Suburbs, 3, 80},    {Port, 0, 50},     // 1 to 5
    {Industrial, 1, 50}, {Suburbs, 2, 80}, {Port, 3, 80},       {Industrial, 0, 50}, {Suburbs, 1, 50},  // to 10
    {Port, 2, 80},       {Industrial, 3, 80}, {Suburbs, 0, 50}, {Suburbs, 1, 50},    {Port, 2, 80},     // to 15
    {Industrial, 0, 50}, {Suburbs, 0, 50}, {Port, 0, 50},       {Industrial, 0, 50}, {Suburbs, 0, 50},  // to 20
    {Port, 0, 50},       {Industrial, 0, 50}, {Suburbs, 0, 50}, {Port, 0, 50},       {Suburbs, 0, 50},  // to 25
    {Port, 0, 50},       {Suburbs, 0, 50}, {Industrial, 0, 50}, {Port, 0, 50},       {Suburbs, 0, 50},  // to 30
    {Suburbs, 0, 50},
}};
// clang-format on

}  // namespace

// Levels count from 1 and the array from 0: level 7 reads index 6, the suburbs at dusk with a
// range of 80. Level 0 becomes a huge index, which at() rejects.
const LevelSetting& SettingOfLevel(int number) {
    return kSettings.at(number - 1);
}

std::string_view SceneOf(Environment environment) {
    // Must follow the order of Environment, whose value is the index: Port is 1 and gives the
    // second name.
    constexpr std::array<std::string_view, 3> kScenes{"SuburbsEnv", "PortEnvironment", "IndustrialEnv"};
    return kScenes.at(static_cast<size_t>(environment));
}

}  // namespace bw
