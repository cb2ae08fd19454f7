#pragma once

/// How much the picture may cost. The level is kept in the preferences and never affects play.
namespace bw::Quality {

inline constexpr int kHighest = 5;

struct Settings {
    int shadowMapSize = 0;     ///< In texels; with 0, characters get soft spots under them instead.
    float shadowDistance = 0;  ///< Metres from the camera.
    int samples = 0;           ///< Per pixel, for smooth edges; 0 for none.
    int pointLights = 2;
    bool smoothMipmaps = false;
    float clutterDistance = 1;  ///< Multiplies each model's draw distance.
};

/// 0 to kHighest; 1 until one is chosen.
int Level();
/// Clamps the level.
void SetLevel(int level);
const Settings& Current();
/// The most samples per pixel that any level asks for.
int MostSamples();

}  // namespace bw::Quality
