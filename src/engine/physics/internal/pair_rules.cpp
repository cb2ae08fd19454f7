/*
 * Sorts a pair of colliders into contact, trigger or nothing. Their roles propose a relation,
 * which layers, a shared body or an ignore entry can only turn into none.
 */
#include "engine/physics/internal/pair_rules.h"

namespace bw {
namespace {

// The smaller serial comes first, so that (7, 3) and (3, 7) find the same entry.
std::pair<std::uint64_t, std::uint64_t> SerialsOf(const Collider& a, const Collider& b) {
    return std::minmax({a.serial(), b.serial()});
}

PairRules::Relation ByRole(const Proxy& a, const Proxy& b) {
    using Relation = PairRules::Relation;
    if (!a.trigger && !b.trigger) return a.dynamic || b.dynamic ? Relation::Contact : Relation::None;
    // From here on at least one of the two is a trigger, so if one is scenery the other is the
    // trigger.
    if (a.scenery()) return b.noticesScenery ? Relation::Trigger : Relation::None;
    if (b.scenery()) return a.noticesScenery ? Relation::Trigger : Relation::None;
    return a.fixed && b.fixed ? Relation::None : Relation::Trigger;
}

}  // namespace

PairRules::Relation PairRules::Between(const Proxy& a, const Proxy& b) const {
    const Relation relation = ByRole(a, b);
    if (relation == Relation::None || !LayersMeet(a.layer, b.layer)) return Relation::None;
    // Both sides have to accept the other's layer; one refusal is enough.
    if (!a.meetsLayers.Has(b.layer) || !b.meetsLayers.Has(a.layer)) return Relation::None;
    if (a.body && a.body == b.body) return Relation::None;
    return ignored_.contains(SerialsOf(*a.collider, *b.collider)) ? Relation::None : relation;
}

void PairRules::Ignore(const Collider& a, const Collider& b, bool ignore) {
    if (ignore) {
        ignored_[SerialsOf(a, b)] = {a, b};
    } else {
        ignored_.erase(SerialsOf(a, b));
    }
}

void PairRules::Prune() {
    std::erase_if(ignored_, [](const auto& entry) { return !entry.second.first || !entry.second.second; });
}

}  // namespace bw
