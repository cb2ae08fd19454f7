#pragma once

#include <optional>

#include "pilot/on_foot/targets.h"

namespace bw {

/// Says where the player on foot should go while there is nothing to shoot.
class Errands {
public:
    /// To a pickup that he needs, to the chain's next point, or to where he can shoot the nearest target that
    /// the mission requires. Only when he is `restless` does he go after soldiers who will come anyway.
    std::optional<Vec3> Choose(const std::vector<Target>& targets, bool restless);

private:
    Vec3 PlaceToShoot(const Target& target);

    Ref<Object> stalked_;
    std::optional<Vec3> vantage_;
    std::vector<Vec3> tried_;  ///< Where he has stood in vain.
};

/// A place that he can walk to, well clear of a bomb's blast.
std::optional<Vec3> ShelterFrom(Vec3 bomb);

}  // namespace bw
