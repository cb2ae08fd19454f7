#pragma once

#include "engine/physics/internal/pair_keys.h"
#include "engine/physics/internal/pair_rules.h"

namespace bw {

/// The triggers with what is near them, and the notices that follow.
class TriggerPairs {
public:
    /// A pair that is known already is left as it is.
    void Add(Proxy& a, Proxy& b);
    /// Tests the pairs of which a side changed, and drops those that are over.
    void Update(const PairRules& rules);
    /// Sends the notices that Update found. This runs game code.
    void Deliver();

private:
    using Hook = void (Component::*)(Collider&);

    struct Pair {
        Proxy* a;
        Proxy* b;
        bool inside = false;
    };
    struct Notice {
        Proxy* a;
        Proxy* b;
        Hook hook;
    };

    /// False when the pair is over.
    bool Follow(Pair& pair, const PairRules& rules);
    bool HearsStay(Proxy& proxy) const;

    std::vector<Pair> pairs_;
    PairKeys keys_;
    std::vector<Notice> notices_;
    std::uint32_t step_ = 0;
};

}  // namespace bw
