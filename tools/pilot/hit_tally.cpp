/*
 * Keeps an entry for each blow reported while the level is not yet won, and sums them up in one
 * line. The entries come through the PlayerHurt listener, which is set for the lifetime of the
 * tally.
 */
#include "pilot/hit_tally.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "game/level/game_over_and_complete_handler.h"
#include "pilot/sight/lookout.h"

namespace bw {

HitTally::HitTally() {
    // The listener holds `this`, so the destructor has to clear it, and the tally must not be
    // copied.
    PlayerHurt::Listen([this](const PlayerHurt::Blow& blow) { Count(blow); });
}

HitTally::~HitTally() {
    PlayerHurt::Listen(nullptr);
}

void HitTally::Count(const PlayerHurt::Blow& blow) {
    // Once the level is won its fights are over, though a soldier may still fire while the panel shows.
    if (GameOverAndCompleteHandler::LevelWon()) return;
    // A blow without an attacker counts as unseen.
    const bool seen = blow.attacker && Lookout::Current().SeenWithin(*blow.attacker, kSeenWithin);
    entries_.push_back({Distance(blow.from, blow.at), seen});
}

std::string HitTally::Summary() const {
    if (entries_.empty()) return "hits 0";
    std::vector<float> metres;
    for (const Entry& entry : entries_) metres.push_back(entry.metres);
    std::ranges::sort(metres);
    const size_t middle = metres.size() / 2;
    // An even count takes the mean of the middle two: 10, 20, 24 and 30 m give 22.
    const float median = metres.size() % 2 ? metres[middle] : (metres[middle - 1] + metres[middle]) / 2;
    const auto unseen = std::ranges::count_if(entries_, [](const Entry& entry) { return !entry.seen; });
    return Concat("hits ", entries_.size(), ": median ", Round(median), " m, most ", Round(metres.back()),
                  " m, ", unseen, " unseen");
}

}  // namespace bw
