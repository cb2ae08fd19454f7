/*
 * Keeps the pairs that involve a trigger and turns changes in their overlap into enter, stay and
 * exit notices. Update queues the notices and Deliver sends them later, so no game code changes
 * the pairs while they are being walked.
 */
#include "engine/physics/internal/trigger_pairs.h"

namespace bw {
namespace {

/// Whether a fast body carried `mover` through `other` in this step.
bool PassedThrough(const Proxy& mover, const Proxy& other) {
    if (mover.sweep == Vec3{}) return false;
    // The volumes already stand at the end of the step, so the sweep runs backwards: a mover
    // carried by 3 past a still volume is swept by -3.
    return mover.volume.Sweep(other.sweep - mover.sweep, other.volume).has_value();
}

}  // namespace

void TriggerPairs::Add(Proxy& a, Proxy& b) {
    if (keys_.Insert(PairKey(a, b))) pairs_.push_back({&a, &b});
}

void TriggerPairs::Update(const PairRules& rules) {
    ++step_;
    size_t kept = 0;
    for (Pair& pair : pairs_) {
        if (Follow(pair, rules)) {
            // Survivors close up in place and keep their order. A dropped pair gives up its key,
            // so that it can be added again.
            pairs_[kept++] = pair;
        } else {
            keys_.Erase(PairKey(*pair.a, *pair.b));
        }
    }
    pairs_.resize(kept);
}

bool TriggerPairs::Follow(Pair& pair, const PairRules& rules) {
    Proxy& a = *pair.a;
    Proxy& b = *pair.b;
    // A pair with a dead collider ends without an exit notice.
    if (a.dead || b.dead) return false;

    const bool wasInside = pair.inside;
    bool goesOn = true;
    // When neither has changed, the last answer still holds and no volumes are tested.
    if (a.changed || b.changed) {
        goesOn = Touch(a.room, b.room) &&
                 (!(a.refiled || b.refiled) || rules.Between(a, b) == PairRules::Relation::Trigger);
        // Passing through counts only for a pair that was outside; one that was inside has to
        // overlap still, or it exits.
        pair.inside = goesOn && (a.volume.Overlaps(b.volume) ||
                                 (!wasInside && (PassedThrough(a, b) || PassedThrough(b, a))));
    }

    if (pair.inside != wasInside) {
        notices_.push_back({&a, &b, pair.inside ? &Component::OnTriggerEnter : &Component::OnTriggerExit});
    } else if (pair.inside && (HearsStay(a) || HearsStay(b))) {
        notices_.push_back({&a, &b, &Component::OnTriggerStay});
    }
    return goesOn;
}

bool TriggerPairs::HearsStay(Proxy& proxy) const {
    // Asked once per collider and step, however many pairs it is in.
    if (proxy.hearsStayAsOf != step_) {
        proxy.hearsStayAsOf = step_;
        proxy.hearsStay = false;
        NotifyOwners(proxy,
                     [&](const Component& component) { proxy.hearsStay |= component.hearsTriggerStay(); });
    }
    return proxy.hearsStay;
}

void TriggerPairs::Deliver() {
    for (const Notice& notice : notices_) {
        if (notice.a->dead || notice.b->dead) continue;  // An earlier notice hid it.
        NotifyOwners(*notice.a, [&](Component& component) { (component.*notice.hook)(*notice.b->collider); });
        NotifyOwners(*notice.b, [&](Component& component) { (component.*notice.hook)(*notice.a->collider); });
    }
    notices_.clear();
}

}  // namespace bw
