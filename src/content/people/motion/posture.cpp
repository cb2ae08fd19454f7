/*
 * Builds postures by copying one, changing some fields and returning the copy. Feet are stored in
 * the figure's axes, but hands and head against the chest, so methods given a direction or place
 * in the figure's axes convert it with the trunk as it is at that moment. Hips and trunk therefore
 * have to be set before Gaze, Grip or Leg if those are to end up where they were asked to be. Leg
 * and Arm walk down the bones from a joint to find where the limb ends, while Wrist has to ask the
 * solver.
 */
#include "content/people/motion/posture.h"

namespace bw {
namespace {

const Pose& Rest(int bone) {
    return HumanSkeleton()->bones[bone].rest;
}

/// The upper arm's joint in the chest's axes.
Vec3 ShoulderJoint(float side) {
    return Rest(Human::Sided(Human::RightShoulder, side))
        .Apply(Rest(Human::Sided(Human::RightUpperArm, side)).position);
}

// The change is made to the copy, so a lambda can still read the old values through its own
// `this`, as Placed does with `hips`.
Posture Changed(Posture posture, auto&& change) {
    change(posture);
    return posture;
}

}  // namespace

Posture::Posture(Hold hold) : hold(hold), hips(0, Human::kHipsHeight - 0.008f, 0), onGun(LeftGripOf(hold)) {
    for (const float side : kBothSides)
        *this = Plant(side, {0.12f * side, 0}, 9 * side).Arm(side, -3, 16, 11);
}

Posture Posture::Hips(Vec3 position, Vec3 turn) const {
    return Changed(*this, [&](Posture& p) {
        p.hips = position;
        p.pelvis = FromEuler(turn);
    });
}

Posture Posture::Sway(Vec3 offset) const {
    return Changed(*this, [&](Posture& p) { p.hips += offset; });
}

Posture Posture::Trunk(Vec3 turn) const {
    return Changed(*this, [&](Posture& p) { p.trunk = FromEuler(turn); });
}

Posture Posture::Bend(Vec3 turn) const {
    // The new turn goes on the left, so it is about the pelvis's axes and not those of the chest
    // as already turned.
    return Changed(*this, [&](Posture& p) { p.trunk = FromEuler(turn) * trunk; });
}

Posture Posture::Head(Vec3 turn) const {
    return Changed(*this, [&](Posture& p) { p.head = FromEuler(turn); });
}

Posture Posture::Gaze(Vec3 turn) const {
    return Changed(*this, [&](Posture& p) { p.head = Inverse(pelvis * trunk) * FromEuler(turn); });
}

Posture Posture::Plant(float side, Vec2 place, float yaw, float rock) const {
    const Vec3 pivot = rock > 0 ? Human::kBall : Human::kHeel;
    // The point that stays on the ground is found for a flat foot, then the ankle is set so that
    // the rocked foot still has it there. With no rock the ankle comes out right above `place`, at
    // the height of the ankle over the heel.
    const Vec3 contact = Vec3{place.x, 0, place.y} + FromEuler(0, yaw, 0) * Flat(pivot);
    return Foot(side, contact - FromEuler(rock, yaw, 0) * pivot, {rock, yaw, 0});
}

Posture Posture::Foot(float side, Vec3 ankle, Vec3 turn) const {
    return Changed(*this, [&](Posture& p) { p.foot(side) = {ankle, FromEuler(turn)}; });
}

Posture Posture::Leg(float side, float forward, float knee, float out, float point) const {
    // Bones hang along their own -y. With an upright pelvis, `forward` 90, `knee` 90 and `out` 0,
    // the thigh lies level and the shin hangs straight down from its end.
    const Quat thigh = pelvis * FromEuler(-forward, 0, out * side), shin = thigh * FromEuler(knee, 0, 0);
    const Vec3 joint = hips + pelvis * Rest(Human::Sided(Human::RightThigh, side)).position;
    const Vec3 ankle = joint - thigh * kUp * Human::kThighLength - shin * kUp * Human::kShinLength;
    return Changed(*this, [&](Posture& p) { p.foot(side) = {ankle, shin * FromEuler(point, 0, 0)}; });
}

Posture Posture::Grip(float side, Vec3 position, Vec3 turn) const {
    return GripAtChest(side, ChestPose().ToLocal({position, FromEuler(turn)}));
}

Posture Posture::GripAtChest(float side, const Pose& grip) const {
    return Changed(*this, [&](Posture& p) {
        p.hand(side).grip = grip;
        if (side < 0) p.supporting = false;
    });
}

Posture Posture::Wrist(float side, Vec3 position) const {
    // How the forearm lies is known only once the arm is solved. So the wrist is first placed with
    // an unturned hand, and then again with the hand turned like the forearm. An Elbow set
    // afterwards would swing the forearm out of line.
    const Posture reaching = GripAtChest(side, Pose{position} * Human::GripInHand(side));
    const BonePoses bones = Solve(reaching);
    const Quat forearm =
        Inverse(bones[Human::Chest].rotation) * bones[Human::Sided(Human::RightForearm, side)].rotation;
    return GripAtChest(side, Pose{position, forearm} * Human::GripInHand(side));
}

Posture Posture::Arm(float side, float forward, float elbow, float out) const {
    const Quat upper = FromEuler(-forward, 0, out * side), lower = upper * FromEuler(-elbow, 0, 0);
    const Vec3 wrist =
        ShoulderJoint(side) - upper * kUp * Human::kUpperArmLength - lower * kUp * Human::kForearmLength;
    Posture posture = GripAtChest(side, Pose{wrist, lower} * Human::GripInHand(side));
    // The elbow sticks out backward from the middle of its bend: for 90 degrees, from an axis
    // turned by 45.
    posture.hand(side).elbow = upper * FromEuler(-elbow / 2, 0, 0) * -kForward;
    return posture;
}

Posture Posture::Elbow(float side, Vec3 direction) const {
    return Changed(*this, [&](Posture& p) { p.hand(side).elbow = Normalized(direction * Vec3{side, 1, 1}); });
}

Posture Posture::Nudge(float side, Vec3 offset, Vec3 turn) const {
    return Changed(*this, [&](Posture& p) {
        p.hand(side).grip = hand(side).grip * Pose{offset, FromEuler(turn)};
    });
}

Posture Posture::OnGun(Vec3 position, Vec3 turn) const {
    const Pose place{position, FromEuler(turn)};
    return Changed(*this, [&](Posture& p) {
        p.supporting = true;
        p.onGun = place;
    });
}

Posture Posture::Supporting() const {
    const Pose place = LeftGripOf(hold);
    return OnGun(place.position, ToEuler(place.rotation));
}

Posture Posture::Placed(Vec3 offset, float yaw) const {
    const Pose move{offset, FromEuler(0, yaw, 0)};
    return Changed(*this, [&](Posture& p) {
        p.hips = move.Apply(hips);
        p.pelvis = move.rotation * pelvis;
        for (FootPlace& place : p.feet) place = {move.Apply(place.ankle), move.rotation * place.rotation};
    });
}

Pose Posture::ChestPose() const {
    // Spine and chest take half of the turn each, as in SolveTrunk. If the two differed, grips
    // converted here would end up elsewhere when solved. The solver's lift out of the ground is
    // not counted.
    const Quat half = Lerp(Quat{}, trunk, 0.5f);
    return Pose{hips, pelvis} * Pose{Rest(Human::Spine).position, half} *
           Pose{Rest(Human::Chest).position, half};
}

}  // namespace bw
