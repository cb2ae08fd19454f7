#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace bw {

/// Red, green and blue as the screen shows them, and straight opacity; each 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, lighter above; the opacity stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// A colour in four bytes, as pixels and vertices store it.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Rgba8() = default;
    constexpr Rgba8(Color c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Rgba8&) const = default;

private:
    static constexpr std::uint8_t Byte(float v) {
        // Never negative, so this rounds; std::lround is not constexpr.
        return static_cast<std::uint8_t>(Saturate(v) * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    }
};

}  // namespace bw
