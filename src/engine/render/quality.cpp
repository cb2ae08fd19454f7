/*
 * Maps a level stored in the preferences to a fixed row of rendering settings. Nothing is cached
 * here: Level, and so Current, reads the preference at each call.
 */
#include "engine/render/quality.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/platform/preferences.h"

namespace bw::Quality {
namespace {

constexpr std::string_view kPreferenceKey = "PictureQuality";
constexpr int kDefaultLevel = 1;

// The index is the level, so raising kHighest needs another row; a row left out would silently get
// the defaults of Settings.
constexpr std::array<Settings, kHighest + 1> kLevels{{
    {.shadowMapSize = 0, .shadowDistance = 0, .samples = 0, .pointLights = 2},
    {.shadowMapSize = 1024, .shadowDistance = 45, .samples = 2, .pointLights = 2},
    {.shadowMapSize = 1280, .shadowDistance = 50, .samples = 2, .pointLights = 3, .clutterDistance = 1.1f},
    {.shadowMapSize = 1536, .shadowDistance = 55, .samples = 4, .pointLights = 3, .clutterDistance = 1.2f},
    {.shadowMapSize = 2048, .shadowDistance = 60, .samples = 4, .pointLights = 4, .clutterDistance = 1.3f},
    {.shadowMapSize = 2048,
     .shadowDistance = 70,
     .samples = 4,
     .pointLights = 4,
     .smoothMipmaps = true,
     .clutterDistance = 1.4f},
}};

}  // namespace

int Level() {
    // Clamping on reading too keeps a stored value such as 9 from indexing past the table.
    return std::clamp(Preferences::ReadInt(kPreferenceKey, kDefaultLevel), 0, kHighest);
}

void SetLevel(int level) {
    Preferences::WriteInt(kPreferenceKey, std::clamp(level, 0, kHighest));
}

int MostSamples() {
    return std::ranges::max(kLevels, {}, &Settings::samples).samples;
}

const Settings& Current() {
    return kLevels[Level()];
}

}  // namespace bw::Quality
