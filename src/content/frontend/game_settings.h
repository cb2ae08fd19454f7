#pragma once

#include <string>

namespace bw {

/// What a publisher sets in data/settings.toml. Whatever is not set is empty.
struct GameSettings {
    std::string gamePage, makerPage, otherGamePage;
    bool adsTestMode = false;
    std::string bannerUnit, interstitialUnit, rewardedUnit, videoGame;

    /// A malformed file, a value of the wrong type and an address that may not be opened are errors that
    /// name the file and line. What they spoil stays empty.
    static GameSettings Read();
};

}  // namespace bw
