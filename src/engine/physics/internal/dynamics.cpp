/*
 * Carries the dynamic bodies through a step in three stages that must run in order. Prepare takes
 * in outside changes, saves each start pose and clears the touching flags; Solve lets Bullet turn
 * forces, contacts and joints into velocities; Advance moves the bodies by them, holding back fast
 * ones that would skip through a solid. Sleep runs through it all: CountRest adds up still time,
 * the ShareRest passes level it across joints and contacts, and sleeping bodies are neither solved
 * nor moved.
 */
#include "engine/physics/internal/dynamics.h"

#include <LinearMath/btTransformUtil.h>

#include "engine/physics/internal/joint_constraints.h"

namespace bw {
namespace {

// Length per second, and below it radians per second: 0.1 is about 5.7 degrees a second.
constexpr double kRestingSpeed = 0.03;
constexpr double kRestingSpin = 0.1;
/// A part that covers more than this share of its thickness in a step is swept.
constexpr float kFastShare = 0.5f;
/// The swept ball is a little thinner than its part, which so ends up in contact with what it hit.
constexpr float kCoreShare = 0.8f;

int DepthOf(const Object& object) {
    return object.parent() ? 1 + DepthOf(*object.parent()) : 0;
}

// Null stands for an end that the solver does not move: no body at all, or a kinematic one.
BodyState* DynamicState(Ref<RigidBody> body) {
    return body && !body->kinematic() ? &body->state() : nullptr;
}

// A joint to the world changes nobody's rest, so a body hanging from one may fall asleep.
bool ShareRest(const std::vector<const Joint*>& joints) {
    bool woke = false;
    for (const Joint* joint : joints) {
        BodyState* own = DynamicState(joint->body());
        BodyState* other = DynamicState(joint->settings().connected);
        if (own && other) {
            woke |= own->ShareRestWith(*other);
        } else if (!joint->tiedToWorld()) {
            (own ? own : other)->Wake();  // Its kinematic end may be moved at any time.
        }
    }
    return woke;
}

// With a thickness of 0.4, a motion of 0.2 is still slow and 0.21 is fast.
bool IsFast(const Proxy& part, Vec3 motion) {
    return Length(motion) > kFastShare * part.volume.thickness();
}

/// How far a solid part gets along `motion` before it strikes something.
float FreeDistance(const Proxy& part, Vec3 motion, const ColliderIndex& index, const PairRules& rules) {
    const float radius = kCoreShare * part.volume.thickness();
    const Volume core({.kind = Form::Kind::Sphere, .radius = radius}, part.volume.bounds().center());
    const Ray path{core.center(), Normalized(motion)};
    float reach = Length(motion);
    index.VisitPath(path, Vec3{radius}, reach, Among::Solids, [&](const Proxy& other) {
        if (rules.Between(part, other) != PairRules::Relation::Contact) return;
        // Joined bodies may overlap by design and would otherwise hold each other back.
        if (other.body && AreJoined(*part.body, *other.body)) return;
        const btVector3& velocity = part.dynamic->solid.getLinearVelocity();
        // Something that runs ahead at more than half this speed is no obstacle: at 10 against 6
        // the product 60 exceeds 50 and it is skipped, against 4 it is not.
        const bool fleeing =
            other.dynamic && other.dynamic->solid.getLinearVelocity().dot(velocity) > velocity.length2() / 2;
        if (fleeing) return;
        if (const auto impact = core.Sweep(motion, other.volume)) reach = std::min(reach, impact->distance);
    });
    return reach;
}

// The part with the least room decides for the whole body: a motion of 2 with 0.5 free gives a
// share of 0.25. IsFast is false for a motion of zero, which keeps the division sound.
void Move(BodyState& body, const ColliderIndex& index, const PairRules& rules, double seconds) {
    btRigidBody& solid = body.solid;
    const Vec3 motion = FromBullet(solid.getLinearVelocity() * seconds);
    float share = 1;
    for (const Proxy* part : body.parts) {
        if (part->trigger || !IsFast(*part, motion)) continue;
        share = std::min(share, FreeDistance(*part, motion, index, rules) / Length(motion));
    }
    // Trigger parts get their sweep too, although they never hold the body back. It is the
    // shortened motion, so that triggers beyond the obstacle are not counted as passed.
    for (Proxy* part : body.parts) {
        if (IsFast(*part, motion * share)) part->sweep = motion * share;
    }
    btTransform place;
    // Only the travel is shortened. The spin is applied in full, and the body keeps its velocity.
    btTransformUtil::integrateTransform(solid.getWorldTransform(), solid.getLinearVelocity() * share,
                                        solid.getAngularVelocity(), seconds, place);
    solid.setCenterOfMassTransform(place);
}

void CountRest(BodyState& body, double seconds) {
    const bool still = body.solid.getLinearVelocity().length() < kRestingSpeed &&
                       body.solid.getAngularVelocity().length() < kRestingSpin;
    // Being slow is not enough: a ball at the top of its flight is nearly still, but touches
    // nothing and must not fall asleep there.
    const bool supported = body.touching || !body.joints.empty();
    body.stillSeconds = still && supported ? body.stillSeconds + static_cast<float>(seconds) : 0;
    if (!body.asleep()) return;
    body.solid.setLinearVelocity({0, 0, 0});
    body.solid.setAngularVelocity({0, 0, 0});
}

}  // namespace

Dynamics::Dynamics() {
    tuning_.m_numIterations = 12;
    tuning_.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Overlap is undone by shifting bodies, never by giving them speed: nothing pops out of the ground.
    tuning_.m_splitImpulsePenetrationThreshold = 0;
    // About half of the overlap beyond the slop is undone in a step, and contacts that close at
    // less than 1 do not bounce, which lets stacks settle.
    tuning_.m_erp2 = 0.5;
    tuning_.m_linearSlop = 0.0005;
    tuning_.m_restitutionVelocityThreshold = 1;
}

void Dynamics::Add(BodyState& body) {
    body.TakeObjectPose();
    body.NoteReshaped();
    bodies_.push_back(&body);
    sorted_ = false;
}

// Taking one out leaves the others in order, so the list needs no new sort.
void Dynamics::Remove(BodyState& body) {
    std::erase(bodies_, &body);
}

// Depth comes first in the sort key, so (0, 7) goes before (1, 3). The serial settles ties, which
// keeps the order the same however the bodies were added.
void Dynamics::AdoptWrites() {
    if (!std::exchange(sorted_, true)) {
        std::ranges::sort(bodies_, {}, [](const BodyState* body) {
            return std::pair(DepthOf(body->owner.object()), body->owner.serial());
        });
    }
    for (BodyState* body : bodies_) body->AdoptWrites();
}

void Dynamics::Prepare() {
    AdoptWrites();
    for (BodyState* body : bodies_) {
        body->RefreshMass();
        // Saved here because Advance overwrites the solid's transform.
        body->before = body->solid.getWorldTransform();
        body->touching = false;
    }
}

std::vector<const Joint*> Dynamics::HoldingJoints() const {
    std::vector<const Joint*> joints;
    for (const BodyState* body : bodies_) {
        for (const Ref<Joint>& joint : body->joints) {
            if (!joint || !Holds(*joint)) continue;
            const BodyState* own = DynamicState(joint->body());
            // A joint between two dynamic bodies is taken at its own body and skipped at the
            // connected one. Without a dynamic body of its own, it is taken at the other end.
            if (own == body || !own) joints.push_back(joint.get());  // Once, though both ends list it.
        }
    }
    return joints;
}

void Dynamics::Solve(ContactPairs& contacts, double seconds) {
    const std::vector<const Joint*> joints = HoldingJoints();
    // Waking one body can wake its neighbour in turn, so both kinds of link are gone through until
    // a whole round wakes nobody.
    for (bool woke = true; woke;) {
        woke = ShareRest(joints);
        woke |= contacts.ShareRest();
    }

    std::vector<btCollisionObject*> awake;
    for (BodyState* body : bodies_) {
        if (body->asleep()) continue;
        body->Accelerate(seconds);
        awake.push_back(&body->solid);
    }
    // Keeps the constraints alive until the solver is done with the bare pointers.
    std::vector<std::unique_ptr<btTypedConstraint>> owned;
    std::vector<btTypedConstraint*> constraints;
    for (const Joint* joint : joints) {
        const BodyState* own = DynamicState(joint->body());
        // One end is enough to ask, since sharing rest has given both the same time. A joint
        // without a dynamic own end has just had its other end woken.
        if (own && own->asleep()) continue;
        constraints.push_back(owned.emplace_back(MakeConstraint(*joint, world_)).get());
    }
    std::vector<btPersistentManifold*> manifolds = contacts.Manifolds();
    // With nothing to push back, the velocities from Accelerate stand as they are.
    if (manifolds.empty() && constraints.empty()) return;

    tuning_.m_timeStep = seconds;
    solver_.solveGroup(awake.data(), static_cast<int>(awake.size()), manifolds.data(),
                       static_cast<int>(manifolds.size()), constraints.data(),
                       static_cast<int>(constraints.size()), tuning_, nullptr, &contacts.dispatcher());
}

void Dynamics::Advance(const ColliderIndex& index, const PairRules& rules, double seconds) {
    for (BodyState* body : bodies_) {
        if (!body->asleep()) {
            Move(*body, index, rules, seconds);
            CountRest(*body, seconds);
        }
        // Sleeping bodies are placed as well, because a parent placed earlier in this loop may
        // have carried their objects along.
        body->ShowPose(1);
    }
}

void Dynamics::ShowBetweenSteps(float fraction, bool all) {
    AdoptWrites();
    for (BodyState* body : bodies_) {
        const bool glides = all || body->owner.interpolate;
        // A body that does not glide is touched only when its object is out of place, and then
        // gets its full pose.
        if (glides || body->displaced()) body->ShowPose(glides ? fraction : 1);
    }
}

void Dynamics::ShowTruePoses() {
    AdoptWrites();
    for (BodyState* body : bodies_) {
        if (body->displaced()) body->ShowPose(1);
    }
}

}  // namespace bw
