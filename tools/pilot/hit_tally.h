#pragma once

#include <string>
#include <vector>

#include "game/common/player_hurt.h"

namespace bw {

/// Counts the blows that the player takes until the level is won: how far off each attacker stood, and
/// whether a person at the screen had seen him in the seconds before.
class HitTally {
public:
    /// Seconds before a blow in which its attacker must have been seen.
    static constexpr float kSeenWithin = 3;

    HitTally();
    ~HitTally();
    HitTally(const HitTally&) = delete;
    HitTally& operator=(const HitTally&) = delete;

    /// "hits 14: median 22 m, most 31 m, 2 unseen", or "hits 0".
    std::string Summary() const;

private:
    struct Entry {
        float metres;
        bool seen;
    };

    void Count(const PlayerHurt::Blow& blow);

    std::vector<Entry> entries_;
};

}  // namespace bw
