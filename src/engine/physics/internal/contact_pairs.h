#pragma once

#include <map>

#include <btBulletCollisionCommon.h>

#include "engine/physics/contact.h"
#include "engine/physics/internal/pair_rules.h"

namespace bw {

/// The solid parts of dynamic bodies with the solids near them: their contact points, and the notices
/// that follow. Pairs go in the order their colliders went live.
class ContactPairs {
public:
    ContactPairs();
    ~ContactPairs();

    /// A pair that is known already is left as it is.
    void Add(Proxy& a, Proxy& b);
    /// Drops the pairs that are over, finds the contact points of the others, and wakes disturbed bodies.
    void Collide(const PairRules& rules);
    /// Gives two bodies in contact the shorter of their times at rest. True when that woke one.
    bool ShareRest();
    /// The contact points of the bodies that are awake, for the solver.
    std::vector<btPersistentManifold*> Manifolds() const;
    /// After solving: notes which pairs touch.
    void Review();
    /// Sends the notices that Collide and Review found. This runs game code.
    void Deliver();

    btDispatcher& dispatcher() { return dispatcher_; }

private:
    class Pair;
    using Hook = void (Component::*)(const Contact&);

    /// As `a` sees it.
    struct Notice {
        Proxy* a;
        Proxy* b;
        Hook hook;
        Vec3 relativeVelocity;
        std::vector<ContactPoint> points;
    };

    void DropFinished(const PairRules& rules);
    void SmoothSeams();

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    std::map<std::uint64_t, std::unique_ptr<Pair>> pairs_;
    std::vector<Notice> notices_;
};

}  // namespace bw
