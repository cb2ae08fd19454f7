#pragma once

#include <algorithm>
#include <initializer_list>

#include "engine/platform/preferences.h"
#include "game/common/preference_keys.h"

namespace bw {

inline constexpr int kTutorialLevel = 1;

inline int SelectedLevel() {
    return Preferences::ReadInt(Pref::LevelSelected);
}

inline bool SelectedLevelIsAmong(std::initializer_list<int> levels) {
    return std::ranges::find(levels, SelectedLevel()) != levels.end();
}

/// How far a shot is heard in this level.
inline float LevelAlarmRange() {
    return SelectedLevelIsAmong({1, 2, 5, 6, 9, 10, 13, 14, 16}) ? 20.0f : 28.0f;
}

}  // namespace bw
