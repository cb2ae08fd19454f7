#pragma once

#include "engine/core/rng.h"
#include "engine/scene/object.h"

namespace bw {

/// How fast and how well the hands work the view and the trigger. The expert's are those of the skills
/// themselves; the newcomer's are a person's: a slower turn, an aim that misses, short bursts.
class Reflexes {
public:
    static Reflexes& Current();
    /// From now on, a person's.
    static void BecomeNewcomer(std::uint64_t seed);

    /// The most degrees a second that the view may turn, of the `skill`'s own most.
    float FastestTurn(float skill) const;
    /// Where the aim settles on a point of a mark, seen from `eye`: a person's miss, and behind a mark that
    /// moves.
    Vec3 Settle(const Object& mark, Vec3 point, Vec3 eye);
    /// Whether the finger that `wants` to stay on the trigger may, in this frame.
    bool MayFire(bool wants);
    /// Lets go of the mark and the trigger, as a level begins; its scene has a clock of its own.
    void Forget();

private:
    bool person_ = false;
    Rng rng_{1};

    Ref<const Object> mark_;
    Vec3 markWas_;
    float markSeenAt_ = 0;
    Vec3 velocity_;
    Vec2 miss_;  ///< Across and up, in shares of the least error; redrawn as the hand settles anew.
    float missDrawnAt_ = -kInfinity;

    float burstSince_ = -kInfinity;
    float burstEndedAt_ = -kInfinity;
    bool firing_ = false;
};

}  // namespace bw
