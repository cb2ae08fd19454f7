/*
 * Packs a set of layers into one integer, a bit for each layer, so that tests and set operations
 * are plain bit arithmetic.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace bw {

inline constexpr int kLayerCount = 32;

/// A set of object layers.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    // Layers must lie in 0..31, the range a 32-bit shift allows. Of({0, 3}) gives 1 | 8 = 9.
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.bits |= 1u << layer;
        return mask;
    }
    static constexpr LayerMask AllBut(std::initializer_list<int> layers) { return ~Of(layers); }

    constexpr bool Has(int layer) const { return (bits >> layer & 1u) != 0; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace bw
