/*
 * Finds the bones' poses from the trunk outward, since a joint's place follows from its parent's
 * pose. The trunk is lifted out of the ground first, then the legs and arms are bent from it
 * toward their targets, which are raised as well where they lie too low. The left arm comes last,
 * because a supporting hand goes to the gun as the solved right hand holds it.
 */
#include "content/kit/limb.h"
#include "content/people/motion/posture.h"

namespace bw {
namespace {

using namespace Human;

constexpr Limb kArm{kUpperArmLength, kForearmLength, Limb::Joint::Elbow};
constexpr Limb kLeg{kThighLength, kShinLength, Limb::Joint::Knee};

// How near the middles of these parts can come to the ground.
constexpr float kTrunkClearance = 0.115f;
constexpr float kKneeClearance = 0.06f;
constexpr float kArmClearance = 0.045f;
constexpr float kMuzzleClearance = 0.03f;

constexpr float kToeLength = 0.085f;
/// How much the collar bone follows a hand that reaches up or forward.
constexpr float kShrug = 0.16f;

/// A bone's joint, once its parent is placed.
Vec3 JointOf(const BonePoses& bones, int index) {
    const Bone& bone = HumanSkeleton()->bones[index];
    return bones[bone.parent].Apply(bone.rest.position);
}

void Place(BonePoses& bones, int index, Quat rotation) {
    bones[index] = {JointOf(bones, index), rotation};
}

void SolveTrunk(BonePoses& bones, const Posture& posture) {
    bones[Hips] = {posture.hips, posture.pelvis};
    Place(bones, Spine, posture.pelvis * Lerp(Quat{}, posture.trunk, 0.5f));
    Place(bones, Chest, posture.pelvis * posture.trunk);
    Place(bones, Neck, bones[Chest].rotation * Lerp(Quat{}, posture.head, 0.5f));
    Place(bones, Skull, bones[Chest].rotation * posture.head);

    const float lowest =
        std::min({bones[Hips].position.y, bones[Chest].position.y, bones[Skull].Apply(kHeadCenter).y});
    // All these bones move up by the same amount, so they stay joined: a lowest middle at 0.05
    // raises them all by 0.065. The loop needs the bones from Hips to Skull to be numbered in a
    // row.
    for (int bone = Hips; bone <= Skull; ++bone)
        bones[bone].position.y += std::max(kTrunkClearance - lowest, 0.0f);
}

/// The ankle's height at which the foot just touches the ground. Toes bend out of the way, unless the
/// foot lies on its instep.
float LowestAnkle(Quat foot) {
    const float onInstep = Fraction(0.4f, -0.1f, (foot * kUp).y);
    const Vec3 tip = kBall + kForward * (kToeLength * onInstep) + kUp * (0.04f * onInstep);
    // A point that hangs some way below the ankle touches the ground when the ankle is just that
    // high, so the point hanging lowest decides.
    return std::max({-(foot * kHeel).y, -(foot * tip).y, kArmClearance});
}

void SolveLeg(BonePoses& bones, const Posture& posture, float side) {
    auto [ankle, rotation] = posture.foot(side);
    ankle.y = std::max(ankle.y, LowestAnkle(rotation));
    const Vec3 hip = JointOf(bones, Sided(RightThigh, side));
    const Vec3 hinge = Normalized(posture.pelvis * kRight + rotation * kRight);
    // For a leg hanging along -y and a hinge along +x the cross product is +z, so the knee bends
    // forward. The small share of the hinge turns it slightly outward.
    const Vec3 knee = Normalized(Cross(ankle - hip, hinge)) + hinge * (0.08f * side);
    const Limb::Bent leg = kLeg.Reach(hip, ankle, knee, kKneeClearance);
    Place(bones, Sided(RightThigh, side), leg.upper);
    Place(bones, Sided(RightShin, side), leg.lower);
    Place(bones, Sided(RightFoot, side), rotation);

    // The toes bend up by what the foot's dip exceeds the room below them. With their joint 0.0425
    // up, half of kToeLength, there is room for 30 degrees, so a foot dipping by 50 bends them by
    // 20.
    const float dip = Degrees(std::asin(Saturate(-(rotation * kForward).y)));
    const float room = Degrees(std::asin(Saturate(JointOf(bones, Sided(RightToes, side)).y / kToeLength)));
    Place(bones, Sided(RightToes, side), rotation * FromEuler(-Clamp(dip - room, 0, 70), 0, 0));
}

/// Tips a gun up about its grip until both its ends are out of the ground.
Pose ClearOfGround(Pose grip, Hold hold) {
    grip.position.y = std::max(grip.position.y, kArmClearance);
    if (hold == Hold::Unarmed) return grip;
    // How far the gun reaches in front of the grip and, as a negative number, behind it.
    const Vec2 ends = hold == Hold::LongGun    ? Vec2{0.88f, -0.3f}
                      : hold == Hold::Launcher ? Vec2{0.65f, -0.65f}
                                               : Vec2{0.26f, -0.05f};
    for (const float end : {ends.x, ends.y}) {
        const Vec3 toward = grip.rotation * kForward * Sign(end);
        // The lowest y that a unit vector toward this end may have. For a pistol's muzzle with the
        // grip 0.13 up it is (0.03 - 0.13) / 0.26, about -0.38. The grip is at least kArmClearance
        // up, so the value is below zero, and one beyond -1 has been skipped before the square
        // root is taken.
        const float steepest = (kMuzzleClearance - grip.position.y) / std::abs(end);
        if (toward.y >= steepest) continue;
        const Vec3 lifted = Normalized(Flat(toward)) * std::sqrt(1 - steepest * steepest) + kUp * steepest;
        grip.rotation = RotationBetween(toward, lifted) * grip.rotation;
    }
    return grip;
}

void SolveArm(BonePoses& bones, float side, const Pose& grip, Vec3 elbow) {
    const Pose chest = bones[Chest];
    Pose hand = HandAtGrip(grip, side);
    hand.position.y = std::max(hand.position.y, kArmClearance);

    const Vec3 reach = Inverse(chest.rotation) * (hand.position - JointOf(bones, Sided(RightShoulder, side)));
    // A hand below the shoulder does not pull the collar bone down. The fixed sideways part keeps
    // the direction from vanishing or crossing to the other side.
    const Quat shrug = RotationBetween(kRight * side, {0.3f * side, std::max(reach.y, 0.0f), reach.z});
    Place(bones, Sided(RightShoulder, side), chest.rotation * Lerp(Quat{}, shrug, kShrug));

    // Read only now, because the shrug has just moved this joint.
    const Vec3 shoulder = JointOf(bones, Sided(RightUpperArm, side));
    const Limb::Bent arm = kArm.Reach(shoulder, hand.position, chest.rotation * elbow, kArmClearance);
    Place(bones, Sided(RightUpperArm, side), arm.upper);
    Place(bones, Sided(RightForearm, side), arm.lower);
    Place(bones, Sided(RightHand, side), hand.rotation);
}

}  // namespace

BonePoses Solve(const Posture& posture) {
    BonePoses bones;
    SolveTrunk(bones, posture);
    for (const float side : kBothSides) SolveLeg(bones, posture, side);

    const Posture::HandPlace &right = posture.hand(kRightSide), &left = posture.hand(kLeftSide);
    SolveArm(bones, kRightSide, ClearOfGround(bones[Chest] * right.grip, posture.hold), right.elbow);
    const Pose free = ClearOfGround(bones[Chest] * left.grip,
                                    posture.hold == Hold::TwinPistols ? Hold::Pistol : Hold::Unarmed);
    // Taken from the hand as solved, not from the grip asked for, so the left hand stays on the
    // gun even where the right arm was lifted or fell short.
    const Pose onGun = bones[RightHand] * GripInHand(kRightSide) * posture.onGun;
    SolveArm(bones, kLeftSide, posture.supporting ? onGun : free, left.elbow);
    return bones;
}

}  // namespace bw
