/*
 * Turns a body's colliders, settings and pushes into the mass, pose and velocities of one Bullet
 * body, and carries poses both ways between that body and its object. The Bullet body stands at
 * the mass centre while the object has its own origin, so conversions between the two go through
 * `massCenter`. `shown` remembers the pose physics last gave the object; a difference from it
 * counts as a write by game code, which AdoptWrites takes over and which wakes the body. ShowPose
 * blends from `before` to the present pose for display only and leaves the simulated pose alone.
 */
#include "engine/physics/internal/body_state.h"

namespace bw {
namespace {

constexpr float kSecondsToSleep = 0.6f;
/// The inertia for each kilogram of a body without solid colliders: that of a ball a metre across.
constexpr double kBareInertia = 0.1;

/// Where `part` stands in the unscaled axes of `top`. Going by local poses avoids the rounding of world
/// positions far from the origin.
btTransform PlaceWithin(const Object& top, const Proxy& part) {
    // The loop climbs from the collider's object to just below `top`, which must therefore be that
    // object or one of its ancestors. The scale of `top` is applied last and its position and
    // rotation not at all, so the result is in its axes but at world size.
    Pose pose{part.collider->center()};
    for (const Object* object = &part.collider->object(); object != &top; object = object->parent().get()) {
        pose = object->localPose() * pose;
    }
    return ToBullet(top.scale() * pose.position, pose.rotation);
}

btVector3 FreeAxes(Axes frozen) {
    return {frozen.x ? 0.0 : 1.0, frozen.y ? 0.0 : 1.0, frozen.z ? 0.0 : 1.0};
}

/// Sums solid parts of even density, each weighed by its box.
struct MassSum {
    void Add(const btCollisionShape& shape, const btTransform& place) {
        btVector3 low, high, own;
        shape.getAabb(btTransform::getIdentity(), low, high);
        const btVector3 size = high - low;
        const double share = size.x() * size.y() * size.z();
        const btVector3 middle = place * ((low + high) / 2);
        shape.calculateLocalInertia(share, own);
        for (int axis = 0; axis < 3; ++axis) {
            // The diagonal of the part's inertia after turning it into the body's axes; the terms
            // off the diagonal are dropped. A part turned a quarter about z swaps its x and y
            // inertia.
            inertia[axis] += own.dot(place.getBasis()[axis] * place.getBasis()[axis]);
        }
        weight += share;
        moment += middle * share;
        squares += middle * middle * share;
    }
    btVector3 Center() const { return weight > 0 ? moment / weight : moment; }
    /// About Center(), for each kilogram.
    btVector3 Inertia() const {
        if (weight == 0) return {kBareInertia, kBareInertia, kBareInertia};
        // The mean of the squares less the square of the mean, per axis. Two equal parts at x = -1
        // and x = 1 give a spread of 1 along x, which adds 1 to the inertia about y and about z
        // and nothing about x.
        const btVector3 spread = squares / weight - Center() * Center();
        return inertia / weight +
               btVector3(spread.y() + spread.z(), spread.x() + spread.z(), spread.x() + spread.y());
    }

    double weight = 0;
    btVector3 moment{0, 0, 0}, squares{0, 0, 0}, inertia{0, 0, 0};
};

}  // namespace

BodyState::BodyState(RigidBody& owner) : owner(owner), solid(1, nullptr, &noShape) {
    solid.setFlags(0);  // No gyroscopic force.
}

bool BodyState::asleep() const {
    return stillSeconds >= kSecondsToSleep;
}

bool BodyState::ShareRestWith(BodyState& other) {
    const bool wakes = asleep() != other.asleep();
    // The more recently moved body decides for both: 0.7 and 0.2 seconds become 0.2 for each, and
    // the result is true because the first had been asleep.
    stillSeconds = other.stillSeconds = std::min(stillSeconds, other.stillSeconds);
    return wakes;
}

void BodyState::RefreshMass() {
    if (!std::exchange(massStale, false)) return;
    MassSum sum;
    for (const Proxy* part : parts) {
        if (!part->trigger) sum.Add(part->volume.shape(), PlaceWithin(owner.object(), *part));
    }
    const Vec3 center = chosenMassCenter.value_or(FromBullet(sum.Center()));
    // The shift is in the body's own axes, so it is multiplied on the right of both poses below.
    // That moves the mass centre but leaves the object's origin where it was. It has to be worked
    // out before `massCenter` is overwritten.
    const btTransform shift(btQuaternion::getIdentity(), ToBullet(center) - ToBullet(massCenter));
    massCenter = center;
    before *= shift;
    // Bullet takes zero mass as immovable, so forces and contacts do not push a kinematic body.
    const double mass = owner.kinematic() ? 0 : owner.mass();
    solid.setMassProps(mass, sum.Inertia() * mass);
    solid.setCenterOfMassTransform(solid.getWorldTransform() * shift);
}

void BodyState::TakeObjectPose() {
    shown = owner.object().pose();
    before = ToBullet(shown.position, shown.rotation) * ToBullet(massCenter, Quat{});
    solid.setCenterOfMassTransform(before);
    showsTruePose = true;
}

void BodyState::AdoptWrites() {
    const Pose& written = owner.object().pose();
    const bool moved = written.position != shown.position;
    const bool turned = written.rotation != shown.rotation;
    if (!moved && !turned) return;

    const auto adopt = [&](btTransform place) {
        // Only what was written is replaced. After a mere turn, the object's origin is recovered
        // from the simulated pose, and the mass centre then swings around it.
        const btVector3 origin = moved ? ToBullet(written.position) : place * -ToBullet(massCenter);
        if (turned) place.setRotation(ToBullet(written.rotation));
        place.setOrigin(origin + place.getBasis() * ToBullet(massCenter));
        return place;
    };
    // The earlier pose gets the same write as the present one; otherwise ShowPose would glide the
    // object from its old place to the new one.
    before = adopt(before);
    solid.setCenterOfMassTransform(adopt(solid.getWorldTransform()));
    shown = written;
    Wake();
}

void BodyState::ShowPose(float fraction) {
    const btTransform& now = solid.getWorldTransform();
    btTransform place = now;
    showsTruePose = fraction >= 1 || before == now;
    if (!showsTruePose) {
        place = btTransform(before.getRotation().slerp(now.getRotation(), fraction),
                            before.getOrigin().lerp(now.getOrigin(), fraction));
    }
    Object& object = owner.object();
    const Vec3 position = FromBullet(place * -ToBullet(massCenter));
    const Quat rotation = FromBullet(place.getRotation());
    if (position != object.position() || rotation != object.rotation()) object.Place(position, rotation);
    // Read back from the object instead of copied from the values above, so that any rounding in
    // its setter does not look like a write to AdoptWrites.
    shown = object.pose();
}

btTransform BodyState::PlaceOf(const Proxy& part) const {
    btTransform local = PlaceWithin(owner.object(), part);
    // `solid` stands at the mass centre, but the part was placed from the object's origin.
    local.getOrigin() -= ToBullet(massCenter);
    return solid.getWorldTransform() * local;
}

void BodyState::Accelerate(double seconds) {
    solid.setLinearFactor(FreeAxes(owner.frozenPosition));
    solid.setAngularFactor(FreeAxes(owner.frozenRotation));

    const Vec3 pull = owner.gravity ? Physics::kGravity : Vec3{};
    btVector3 velocity = solid.getLinearVelocity();
    // Forces are divided by the mass; accelerations and gravity act alike on every mass.
    velocity += (ToBullet(force) * solid.getInvMass() + ToBullet(acceleration + pull)) * seconds;
    // The clamp keeps strong drag from reversing the motion: with steps of 0.02 s, a drag of 10
    // leaves 0.8 of the velocity, and a drag of 80 leaves none instead of -0.6 of it.
    solid.setLinearVelocity(velocity * solid.getLinearFactor() * std::max(0.0, 1 - owner.drag * seconds));

    btVector3 spin = solid.getAngularVelocity();
    spin += (solid.getInvInertiaTensorWorld() * ToBullet(torque) + ToBullet(angularAcceleration)) * seconds;
    spin *= solid.getAngularFactor() * std::max(0.0, 1 - owner.angularDrag * seconds);
    if (spin.length() > owner.maxAngularSpeed) spin *= owner.maxAngularSpeed / spin.length();
    solid.setAngularVelocity(spin);

    ForgetPushes();
}

}  // namespace bw
