#pragma once

#include <string>
#include <string_view>

#include "engine/core/strings.h"

namespace bw {

/// The keys of the profile. Each holds an integer unless it says otherwise; 1 is yes, 0 or missing is no.
namespace Pref {

// Progress.
inline constexpr std::string_view LevelSelected = "LevelSelected";  ///< 1 to 31.
inline constexpr std::string_view LevelName =
    "LevelName";  ///< String: the scene of that level's environment.
inline constexpr std::string_view SkipTutorial = "SkipTutorial";
inline constexpr std::string_view Points = "Points";  ///< Float.
inline std::string LevelCompleted(int level) {
    return Concat("Level", level, "Completed");
}
/// The level's cutscene has been started before.
inline std::string LevelSkipCutscene(int level) {
    return Concat("Level", level, "SkipCutscene");
}

// Weapons. A number is a place in the shop's list, from 1.
inline constexpr std::string_view WeaponSelectedIndex = "WeaponSelectedIndex";
inline constexpr std::string_view SWeaponSelectedIndex = "SWeaponSelectedIndex";  ///< The pistol.
inline std::string PrimaryBought(int number) {
    return Concat("W", number);
}
inline std::string PistolBought(int number) {
    return Concat("SW", number);
}

// Settings.
inline constexpr std::string_view DifficultLevel = "DifficultLevel";  ///< 0 easy, 1 medium, 2 hard.
inline constexpr std::string_view GraphicsLevel = "GraphicsLevel";    ///< 0 normal, 1 high, 2 ultra.
inline constexpr std::string_view Sound = "Sound";                    ///< 0 or 1 on, 2 off.
inline constexpr std::string_view Music = "Music";                    ///< 0 or 1 on, 2 off.
inline constexpr std::string_view AutoTarget = "AutoTarget";
inline constexpr std::string_view TwoShoot = "TwoShoot";  ///< 2 shows the second fire button.
inline constexpr std::string_view Aim = "Aim";            ///< Float: look sensitivity; 0 while unset.
inline constexpr std::string_view Locale = "locale";
inline constexpr std::string_view LanguageIsSet = "LanguageIsSet";

// What the menus remember.
inline constexpr std::string_view PanelNumber = "PanelNumber";  ///< The panel that the main menu opens with.
inline constexpr std::string_view NewUser = "NewUser";          ///< The shop has been visited.
inline constexpr std::string_view UserRateIt = "UserRateIt";
inline constexpr std::string_view Snow = "Snow";
inline constexpr std::string_view Hill = "Hill";
inline constexpr std::string_view WhichLevel1 = "WhichLevel1";
inline constexpr std::string_view WhichLevel2 = "WhichLevel2";
inline constexpr std::string_view ZooEnv = "ZooEnv";

inline constexpr std::string_view Tank = "Tank";           ///< The tank model, 1 to 4.
inline constexpr std::string_view GameType = "Game Type";  ///< 0 story, 1 faction war, 2 wave survival.

// Written, and never read by the game.
inline constexpr std::string_view RestartLevelName = "RestartLevelName";  ///< String.
inline constexpr std::string_view DifficultyLevel = "DifficultyLevel";
inline constexpr std::string_view FirstTime = "FirstTime";
inline constexpr std::string_view Sound1 = "Sound1";
inline constexpr std::string_view Music1 = "Music1";
inline constexpr std::string_view SniperSliderValue = "SniperSliderValue";  ///< Float.
inline constexpr std::string_view ModeSelected = "ModeSelected";
inline constexpr std::string_view Menu = "Menu";
inline constexpr std::string_view ShowRateUsPanel = "ShowRateUsPanel";

}  // namespace Pref

}  // namespace bw
