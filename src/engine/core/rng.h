#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace bw {

/// A small random generator that gives the same numbers on every machine. Game rules draw from the
/// world's (see Random()); content builders make their own, so that a model never depends on play.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    /// Both ends are included.
    float Float(float low = 0, float high = 1);
    /// `high` is excluded; an empty range gives `low`.
    int Int(int low, int high);
    bool Chance(float probability) { return probability >= 1 || Float() < probability; }
    Vec2 InDisc();
    Vec3 InBall();
    Vec3 Direction();

    /// One entry of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list.at(Int(0, static_cast<int>(list.size())));
    }

private:
    std::uint64_t state_;
};

}  // namespace bw
