/*
 * Draws every number from Next, which advances the one state word, so the order and number of
 * draws decide all later results.
 */
#include "engine/core/rng.h"

namespace bw {

std::uint64_t Rng::Next() {  // SplitMix64
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

float Rng::Float(float low, float high) {
    constexpr float kLargest24Bit = 16777215;
    return Lerp(low, high, static_cast<float>(Next() >> 40) / kLargest24Bit);
}

int Rng::Int(int low, int high) {
    if (high <= low) return low;
    // Subtracts in 64 bits, as the span of two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

Vec2 Rng::InDisc() {
    const float angle = Float(0, 2 * kPi);
    // The square root spreads points evenly by area: a quarter of them fall within half the
    // radius.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Float());
}

Vec3 Rng::InBall() {
    // Drawn in its own statement to fix the order of draws, which operands of one expression would
    // not.
    const Vec3 direction = Direction();
    return direction * std::cbrt(Float());
}

Vec3 Rng::Direction() {
    // Even heights give even cover of a sphere, since bands of equal height have equal area.
    const float height = Float(-1, 1);
    const float angle = Float(0, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace bw
