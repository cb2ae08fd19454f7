#pragma once

#include "engine/core/color.h"

namespace bw {

/// The light, air and sky of a scene.
struct Atmosphere {
    /// The sun, or the moon at night.
    struct Sun {
        Vec3 toward{-0.5f, 0.7f, -0.5f};  ///< Where it stands in the sky; any length.
        Color color{0.72f, 0.64f, 0.5f};
        bool operator==(const Sun&) const = default;
    };
    /// The light in the shade, on surfaces that face up and down.
    struct Ambient {
        Color sky{0.56f, 0.61f, 0.72f};
        Color ground{0.42f, 0.39f, 0.36f};
        bool operator==(const Ambient&) const = default;
    };
    /// Thickens from nothing at `start` metres to all at `end`. Its colour is also the sky's at the horizon.
    struct Fog {
        bool enabled = true;
        Color color = Color::Hex(0xCBD5D8);
        float start = 25;
        float end = 420;

        /// The share of a surface `depth` metres ahead of the eye that it hides, 0 to 1; the surface shader
        /// mixes in as much.
        float HiddenAt(float depth) const;
        /// Metres from its start to its end; never quite none.
        float Span() const;
        bool operator==(const Fog&) const = default;
    };
    struct Sky {
        Color zenith = Color::Hex(0x5B8CC4);
        Color glow = Color::Hex(0xFFF0D0, 0.5f);  ///< Around the sun; its opacity is its strength.
        Color disc = Color::Hex(0xFFFBEA);        ///< Clear hides the sun.
        float discDegrees = 2;                    ///< Its radius.
        float cloudCover = 0.4f;                  ///< 0 to 1.
        Color cloudLight = kWhite;
        Color cloudShade = Color::Hex(0xB4BFD0);
        float stars = 0;  ///< Their brightness, 0 to 1.
        bool operator==(const Sky&) const = default;
    };

    Sun sun;
    Ambient ambient;
    Fog fog;
    Sky sky;
    /// Cameras that draw the sky also draw static models and particles up to this many metres away, past
    /// their far plane: a short view then saves on what moves, and still has its horizon.
    float backdropDistance = 0;

    /// The current world's, to read or change. Each scene begins with the defaults.
    static Atmosphere& Current();

    bool operator==(const Atmosphere&) const = default;
};

}  // namespace bw
