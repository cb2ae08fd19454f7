/*
 * Supplies the light, fog and sky colours for four named skies. SkyNamed turns a name into a Sky,
 * and AtmosphereOf turns that into a fresh Atmosphere by calling its maker. Both go by position,
 * so the enumeration, kSkyNames and kMakers have to keep the same order.
 */
#include "content/scenery/skies.h"

namespace bw {
namespace {

// The elevation is negated because a positive pitch tips the forward axis down. Morning's 235 and
// 36 give about (-0.66, 0.59, -0.46), up in the south-west.
Vec3 InSky(float compassDegrees, float elevationDegrees) {
    return FromEuler(-elevationDegrees, compassDegrees, 0) * kForward;
}

Atmosphere Morning() {
    return {.sun = {InSky(235, 36), {0.62f, 0.53f, 0.38f}},
            .ambient = {{0.62f, 0.68f, 0.8f}, {0.52f, 0.5f, 0.5f}},
            .fog = {.color = Color::Hex(0xCFD8D6), .start = 20, .end = 620},
            .sky = {.zenith = Color::Hex(0x6089B5), .cloudCover = 0.42f}};
}

// Most of the light is ambient here, up to 0.9 a channel against 0.2 from the sun.
Atmosphere Overcast() {
    return {.sun = {InSky(200, 55), {0.2f, 0.195f, 0.17f}},
            .ambient = {{0.84f, 0.86f, 0.9f}, {0.54f, 0.54f, 0.54f}},
            .fog = {.color = Color::Hex(0xB2B8B8), .start = 8, .end = 430},
            .sky = {.zenith = Color::Hex(0x949DA6),
                    .glow = Color::Hex(0xE4E2D8, 0.35f),
                    .disc = kClear,
                    .cloudCover = 0.78f,
                    .cloudLight = Color::Hex(0xB9BEC1),
                    .cloudShade = Color::Hex(0x737B86)}};
}

// With the sun only 15 degrees up, shadows on level ground are about 3.7 times as long as things
// are high.
Atmosphere Dusk() {
    return {.sun = {InSky(292, 15), {0.95f, 0.55f, 0.22f}},
            .ambient = {{0.63f, 0.62f, 0.73f}, {0.5f, 0.45f, 0.48f}},
            .fog = {.color = Color::Hex(0xD3A183), .start = 15, .end = 580},
            .sky = {.zenith = Color::Hex(0x434E80),
                    .glow = Color::Hex(0xFFC070, 0.95f),
                    .disc = Color::Hex(0xFFF1C8),
                    .discDegrees = 2.4f,
                    .cloudCover = 0.45f,
                    .cloudLight = Color::Hex(0xF7B58A),
                    .cloudShade = Color::Hex(0x756383)}};
}

/// Far brighter than a real night: it has to be played on a phone in daylight.
Atmosphere Night() {
    return {.sun = {InSky(320, 33), {0.24f, 0.3f, 0.38f}},
            .ambient = {{0.38f, 0.45f, 0.62f}, {0.29f, 0.32f, 0.43f}},
            .fog = {.color = Color::Hex(0x2B3952), .start = 10, .end = 420},
            .sky = {.zenith = Color::Hex(0x0A1126),
                    .glow = Color::Hex(0x7F96BE, 0.4f),
                    .disc = Color::Hex(0xE9EEF2),
                    .discDegrees = 1.9f,
                    .cloudCover = 0.35f,
                    .cloudLight = Color::Hex(0x4A5876),
                    .cloudShade = Color::Hex(0x1B2438),
                    .stars = 1}};
}

}  // namespace

std::optional<Sky> SkyNamed(std::string_view name) {
    const auto* found = std::ranges::find(kSkyNames, name);
    if (found == kSkyNames.end()) return std::nullopt;
    // The index is the value: "dusk" is at 2, which is Sky::Dusk.
    return static_cast<Sky>(found - kSkyNames.begin());
}

Atmosphere AtmosphereOf(Sky sky) {
    constexpr std::array kMakers{Morning, Overcast, Dusk, Night};
    // at() throws std::out_of_range for a value beyond the four makers, where plain indexing would
    // read past the array.
    return kMakers.at(static_cast<size_t>(sky))();
}

}  // namespace bw
