#pragma once

#include <array>
#include <map>

#include "engine/physics/internal/proxy.h"

namespace bw {

/// Decides what two colliders have to do with each other.
class PairRules {
public:
    enum class Relation { None, Trigger, Contact };

    Relation Between(const Proxy& a, const Proxy& b) const;

    bool LayersMeet(int a, int b) const { return !apart_.at(a).at(b); }
    void SetLayersMeet(int a, int b, bool meet) { apart_.at(a).at(b) = apart_.at(b).at(a) = !meet; }
    void Ignore(const Collider& a, const Collider& b, bool ignore);
    /// Forgets the ignores of colliders that are gone.
    void Prune();

private:
    using Serials = std::pair<std::uint64_t, std::uint64_t>;

    std::array<std::array<bool, kLayerCount>, kLayerCount> apart_{};
    std::map<Serials, std::pair<Ref<const Collider>, Ref<const Collider>>> ignored_;
};

}  // namespace bw
