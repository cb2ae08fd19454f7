/*
 * Keeps a pair for every two colliders that may touch, has Bullet find their contact points, and
 * tells game components when a contact begins, lasts or ends. Collide drops finished pairs, wakes
 * bodies whose surroundings changed, and refreshes the points of awake pairs. Manifolds then
 * supplies those points for solving, and Review, which reads the solved impulses, compares each
 * pair with its last state and queues notices. Deliver sends them afterwards, so game code does
 * not run while the pairs are being walked.
 */
#include "engine/physics/internal/contact_pairs.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/internal/body_state.h"
#include "engine/physics/internal/joint_constraints.h"

namespace bw {
namespace {

/// Surfaces nearer than this touch.
constexpr double kTouchDistance = 0.005;

float CombineFriction(const FrictionMaterial& a, const FrictionMaterial& b) {
    // The greater of the two enumerators decides for both materials. In the default case,
    // frictions of 0.2 and 0.6 give 0.4.
    switch (std::max(a.combine, b.combine)) {
        case FrictionMaterial::Combine::Minimum: return std::min(a.friction, b.friction);
        case FrictionMaterial::Combine::Maximum: return std::max(a.friction, b.friction);
        default: return (a.friction + b.friction) / 2;
    }
}

// Anything without a dynamic body counts as still, including a kinematic body on the move.
Vec3 VelocityOf(const Proxy& proxy) {
    return proxy.dynamic ? FromBullet(proxy.dynamic->solid.getLinearVelocity()) : Vec3{};
}

bool IsAwake(const Proxy& proxy) {
    return proxy.dynamic && !proxy.dynamic->asleep();
}

/// A contact point on something that a body slides over.
struct Foothold {
    btVector3 position;
    btVector3 normal;  ///< Toward the body.
    double distance;
};

/// Whether `point` is only the edge of a surface that lies flush with the one under `support`.
bool IsSeam(const Foothold& point, const Foothold& support) {
    // The likeness is the cosine of the angle between the normals, so a seam is tilted by roughly
    // 0.3 to 45 degrees. A tilt of 30 degrees (0.87) can be a seam; a wall at right angles to the
    // floor (0) is kept. The point must also rise less than 3 mm above the support's plane, so a
    // real step still blocks. As a support has to be strictly nearer than the point, two points
    // cannot hide each other.
    constexpr double kFlush = 0.003, kParallel = 0.99999, kAlike = 0.7;
    const double likeness = point.normal.dot(support.normal);
    return support.distance < std::min(point.distance, kTouchDistance) && likeness > kAlike &&
           likeness < kParallel && (point.position - support.position).dot(support.normal) < kFlush;
}

/// Bullet lets a new contact point replace any near it. This keeps the edge of the next triangle from
/// replacing the deeper point on the triangle that a body stands on.
class DeepestPoints final : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    void addContactPoint(const btVector3& normal, const btVector3& onB, btScalar distance) override {
        const btVector3 onA = onB + normal * distance;
        // A new point is dropped if a deeper one was already added within Bullet's breaking
        // threshold. With distances of -0.01 first and 0.002 next to it, the second is ignored; in
        // the opposite order both go to Bullet.
        const auto outdoes = [&](const Foothold& earlier) {
            return earlier.distance < distance && earlier.position.distance(onA) < gContactBreakingThreshold;
        };
        if (std::ranges::any_of(added_, outdoes)) return;
        added_.push_back({onA, normal, distance});
        btManifoldResult::addContactPoint(normal, onB, distance);
    }

private:
    // Lasts for one collision pass, so points from earlier steps do not count here.
    std::vector<Foothold> added_;
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    // Bullet goes on to the heap when they are used up.
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

// Two proxies with the Bullet algorithm and manifold that persist between steps. Validate must run
// before the rest, as the other methods count on `a` being dynamic; at least one side therefore
// has to be.
class ContactPairs::Pair {
public:
    Pair(Proxy& a, Proxy& b, btDispatcher& dispatcher) : a(&a), b(&b), dispatcher_(dispatcher) {}
    Pair(const Pair&) = delete;
    ~Pair() { Forget(); }

    bool awake() const { return IsAwake(*a) || IsAwake(*b); }
    int pointCount() const { return manifold ? manifold->getNumContacts() : 0; }

    /// Starts afresh if a side got another shape or body, and makes `a` a dynamic side.
    void Validate() {
        // Revisions only grow, so their sum changes when either side does, and it stays the same
        // when the sides are swapped.
        if (std::exchange(revisions_, a->revision + b->revision) != a->revision + b->revision) Forget();
        if (!a->dynamic) std::swap(a, b);
    }

    void Collide() {
        // Taken before the early returns and before the contact is solved, so that notices report
        // the speed of the approach.
        relativeVelocity = VelocityOf(*b) - VelocityOf(*a);
        if (b->body && AreJoined(*a->body, *b->body)) return Forget();
        // A pair that still has points goes on even when apart, so that Bullet can refresh them
        // and drop the stale ones.
        if (pointCount() == 0 && !near()) return;

        const btTransform placeA = a->dynamic->PlaceOf(*a);
        const btTransform placeB =
            b->dynamic ? b->dynamic->PlaceOf(*b) : ToBullet(b->volume.center(), b->pose.rotation);
        obstacle_.setWorldTransform(placeB);
        const btCollisionObject* objectB = b->dynamic ? &b->dynamic->solid : &obstacle_;
        // The part's own shape and place are paired with the body's single Bullet object, so
        // several parts can collide separately and still push the same body.
        const btCollisionObjectWrapper sideA(nullptr, &a->volume.shape(), &a->dynamic->solid, placeA, -1, -1);
        const btCollisionObjectWrapper sideB(nullptr, &b->volume.shape(), objectB, placeB, -1, -1);

        if (!algorithm_)
            algorithm_ = dispatcher_.findAlgorithm(&sideA, &sideB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        DeepestPoints result(&sideA, &sideB);
        algorithm_->processCollision(&sideA, &sideB, btDispatcherInfo(), &result);
        // Asked again on each pass until the algorithm has a manifold to give; after that the
        // pointer is kept.
        if (!manifold) {
            btManifoldArray found;
            algorithm_->getAllContactManifolds(found);
            if (found.size() > 0) manifold = found[0];
        }
        // Bullet fills new points with values from its own collision objects, so the materials are
        // written over them after each pass.
        ApplyMaterials();
    }

    bool near() const {
        return Touch(Grown(a->volume.bounds(), Vec3(gContactBreakingThreshold)), b->volume.bounds());
    }

    Foothold FootholdAt(int index) const {
        const btManifoldPoint& point = manifold->getContactPoint(index);
        // Bullet's normal points from its second body toward its first. When `a` is the second,
        // the normal is turned round and the position is taken from the other surface.
        if (manifold->getBody0() == &a->dynamic->solid) {
            return {point.m_positionWorldOnB, point.m_normalWorldOnB, point.getDistance()};
        }
        return {point.m_positionWorldOnA, -point.m_normalWorldOnB, point.getDistance()};
    }

    std::vector<ContactPoint> TouchingPoints() const {
        std::vector<ContactPoint> points;
        for (int i = 0; i < pointCount(); ++i) {
            const Foothold point = FootholdAt(i);
            // A gap above 5 mm still counts as touching if the solver pushed there: at 8 mm, a
            // point with an impulse is kept and one without is left out.
            if (point.distance > kTouchDistance && manifold->getContactPoint(i).getAppliedImpulse() <= 0)
                continue;
            points.push_back({FromBullet(point.position), FromBullet(point.normal)});
        }
        return points;
    }

    Proxy* a;
    Proxy* b;
    btPersistentManifold* manifold = nullptr;
    Vec3 relativeVelocity;
    bool touching = false;

private:
    void Forget() {
        // The manifold belongs to the algorithm and goes with it, so the pointer must not outlive
        // this call.
        manifold = nullptr;
        if (!algorithm_) return;
        // The dispatcher supplied the memory, so the algorithm is destroyed in place and its
        // memory handed back there; `delete` would be wrong.
        std::destroy_at(algorithm_);
        dispatcher_.freeCollisionAlgorithm(std::exchange(algorithm_, nullptr));
    }

    void ApplyMaterials() const {
        const FrictionMaterial& own = a->collider->material;
        const FrictionMaterial& other = b->collider->material;
        for (int i = 0; i < pointCount(); ++i) {
            manifold->getContactPoint(i).m_combinedFriction = CombineFriction(own, other);
            manifold->getContactPoint(i).m_combinedRestitution = std::max(own.bounce, other.bounce);
        }
    }

    btDispatcher& dispatcher_;
    btCollisionAlgorithm* algorithm_ = nullptr;
    btCollisionObject obstacle_;  ///< Stands in for `b` when that has no dynamic body.
    std::uint32_t revisions_ = 0;
};

ContactPairs::ContactPairs() : configuration_(SmallPools()), dispatcher_(&configuration_) {
    dispatcher_.setDispatcherFlags(0);  // One contact distance for shapes of every size.
}

// Defined here because destroying the pairs needs the complete Pair type.
ContactPairs::~ContactPairs() = default;

void ContactPairs::Add(Proxy& a, Proxy& b) {
    std::unique_ptr<Pair>& pair = pairs_[PairKey(a, b)];
    // Adding a known pair again changes nothing, which keeps its points and its touching state.
    if (!pair) pair = std::make_unique<Pair>(a, b, dispatcher_);
}

void ContactPairs::Collide(const PairRules& rules) {
    // Comes first, so that the loops below meet neither dead proxies nor pairs that the rules now
    // refuse.
    DropFinished(rules);
    for (const auto& [key, pair] : pairs_) {
        pair->Validate();
        // A sleeping body does not look at its surroundings, so a changed obstacle that touches it
        // or is near has to wake it. This has its own loop because a body woken by one pair must
        // count as awake in all its pairs, whatever their order in the map.
        const bool disturbed = !pair->b->dynamic && pair->b->changed && (pair->touching || pair->near());
        if (disturbed) pair->a->dynamic->Wake();
    }
    for (const auto& [key, pair] : pairs_) {
        if (pair->awake()) pair->Collide();
    }
    SmoothSeams();
}

void ContactPairs::DropFinished(const PairRules& rules) {
    std::erase_if(pairs_, [&](const auto& entry) {
        const Pair& pair = *entry.second;
        const bool live = !pair.a->dead && !pair.b->dead;
        if (live && Touch(pair.a->room, pair.b->room) &&
            rules.Between(*pair.a, *pair.b) == PairRules::Relation::Contact) {
            return false;
        }
        if (!pair.touching) return true;
        // Whatever rested on the lost contact may now fall, so both sides wake. The end is
        // announced only if both colliders still live.
        for (const Proxy* side : {pair.a, pair.b}) {
            if (!side->dead && side->dynamic) side->dynamic->Wake();
        }
        if (live) notices_.push_back({pair.a, pair.b, &Component::OnContactEnd});
        return true;
    });
}

// A sliding body meets the edge of the next box or triangle with a tilted normal, and would hop.
void ContactPairs::SmoothSeams() {
    constexpr float kSlidingSpeed = 0.3f;
    std::map<std::uint32_t, std::vector<const Pair*>> byPart;
    for (const auto& [key, pair] : pairs_) {
        if (pair->b->dynamic || pair->pointCount() == 0) continue;
        if (Length(VelocityOf(*pair->a)) > kSlidingSpeed) byPart[pair->a->id].push_back(pair.get());
    }
    for (const auto& [id, pairs] : byPart) {
        // The supports are copies gathered from all of the part's pairs before anything is
        // removed, so a point can be hidden by one on a neighbouring box, even if that one goes
        // too.
        std::vector<Foothold> supports;
        for (const Pair* pair : pairs) {
            for (int i = 0; i < pair->pointCount(); ++i) supports.push_back(pair->FootholdAt(i));
        }
        for (const Pair* pair : pairs) {
            // Runs backward because Bullet fills a removed slot with the last point, which has
            // already been looked at by then.
            for (int i = pair->pointCount() - 1; i >= 0; --i) {
                const Foothold point = pair->FootholdAt(i);
                const auto hides = [&](const Foothold& support) { return IsSeam(point, support); };
                if (std::ranges::any_of(supports, hides)) pair->manifold->removeContactPoint(i);
            }
        }
    }
}

// One pass may carry wakefulness only part of the way through a pile, depending on the order of
// the pairs; the result tells whether any body woke.
bool ContactPairs::ShareRest() {
    bool woke = false;
    for (const auto& [key, pair] : pairs_) {
        if (pair->b->dynamic && pair->pointCount() > 0)
            woke |= pair->a->dynamic->ShareRestWith(*pair->b->dynamic);
    }
    return woke;
}

std::vector<btPersistentManifold*> ContactPairs::Manifolds() const {
    std::vector<btPersistentManifold*> manifolds;
    for (const auto& [key, pair] : pairs_) {
        if (pair->awake() && pair->pointCount() > 0) manifolds.push_back(pair->manifold);
    }
    return manifolds;
}

void ContactPairs::Review() {
    for (const auto& [key, pair] : pairs_) {
        // Sleeping pairs are not left out: they keep their old points and so go on reporting that
        // the contact stays.
        std::vector<ContactPoint> points = pair->TouchingPoints();
        // Not touching and then touching gives a begin, touching twice a stay, and touching and
        // then not an end. Pairs that touched neither time are skipped.
        const bool touched = std::exchange(pair->touching, !points.empty());
        if (!touched && !pair->touching) continue;
        const Hook hook = !touched         ? &Component::OnContactBegin
                          : pair->touching ? &Component::OnContactStay
                                           : &Component::OnContactEnd;
        notices_.push_back({pair->a, pair->b, hook, pair->relativeVelocity, std::move(points)});
        for (const Proxy* side : {pair->a, pair->b}) {
            if (side->dynamic) side->dynamic->touching |= pair->touching;
        }
    }
}

void ContactPairs::Deliver() {
    for (Notice& notice : notices_) {
        // Tested for each notice as it comes up, since the handlers of an earlier one may have
        // removed a collider.
        if (notice.a->dead || notice.b->dead) continue;  // An earlier notice hid it.
        Contact first{*notice.a->collider, *notice.b->collider, notice.relativeVelocity,
                      std::move(notice.points)};
        NotifyOwners(*notice.a, [&](Component& component) { (component.*notice.hook)(first); });

        // The points are moved, not copied, so the first side must have been told before this. The
        // second side sees the velocity and the normals reversed.
        Contact second{first.other, first.own, -first.relativeVelocity, std::move(first.points)};
        for (ContactPoint& point : second.points) point.normal = -point.normal;
        NotifyOwners(*notice.b, [&](Component& component) { (component.*notice.hook)(second); });
    }
    notices_.clear();
}

}  // namespace bw
