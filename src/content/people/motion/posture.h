#pragma once

#include <array>

#include "content/people/human_skeleton.h"
#include "content/weapons/gun_models.h"

namespace bw {

/// One moment of a person, said by where his hips, feet and hands are rather than by the angles of his
/// joints. Each method returns a changed copy, so a pose reads as a sentence:
///
///     Posture(hold).Hips({0, 0.9f, 0}, {10, 0, 0}).Plant(kLeftSide, {-0.15f, 0.2f}).Arm(kRightSide, 40, 70)
///
/// Places are in the figure's axes unless said otherwise, and turns are (pitch, yaw, roll) in degrees.
/// Hands and head are carried along by later changes to the hips and trunk; feet are not.
struct Posture {
    struct FootPlace {
        Vec3 ankle;
        Quat rotation;
    };
    /// In the chest's axes.
    struct HandPlace {
        Pose grip;
        Vec3 elbow;  ///< The direction in which it sticks out.
    };

    /// Upright, with hanging arms.
    explicit Posture(Hold hold);

    Posture Hips(Vec3 position, Vec3 turn = {}) const;
    /// Moves the hips from where they are.
    Posture Sway(Vec3 offset) const;
    /// The chest against the hips.
    Posture Trunk(Vec3 turn) const;
    /// Turns the chest further.
    Posture Bend(Vec3 turn) const;
    /// The head against the chest.
    Posture Head(Vec3 turn) const;
    /// The head in the figure's axes.
    Posture Gaze(Vec3 turn) const;

    /// A foot on the ground at (x, z). A positive `rock` lifts its heel about the ball, a negative its toes.
    Posture Plant(float side, Vec2 place, float yaw = 0, float rock = 0) const;
    Posture Foot(float side, Vec3 ankle, Vec3 turn) const;
    /// A leg by its angles: the thigh swung forward and out from the hips, the knee bent, the toes pointed.
    Posture Leg(float side, float forward, float knee, float out = 4, float point = 20) const;

    // Placing the left hand takes it off the gun.
    /// A hand's grip, turned as a gun in it would be.
    Posture Grip(float side, Vec3 position, Vec3 turn) const;
    /// A hand's grip in the chest's axes.
    Posture GripAtChest(float side, const Pose& grip) const;
    /// The wrist at a point in the chest's axes, and straight.
    Posture Wrist(float side, Vec3 position) const;
    /// An arm by its angles: swung forward and out from the chest, the elbow bent.
    Posture Arm(float side, float forward, float elbow, float out = 8) const;
    /// Where an elbow sticks out, in the chest's axes with x counted outward.
    Posture Elbow(float side, Vec3 direction) const;
    /// Moves and turns a hand in its grip's own axes.
    Posture Nudge(float side, Vec3 offset, Vec3 turn = {}) const;
    /// The left hand at a place on the gun, in the gun's axes.
    Posture OnGun(Vec3 position, Vec3 turn) const;
    /// The left hand where this kind of gun is held.
    Posture Supporting() const;

    /// The whole figure, turned about the origin and then moved.
    Posture Placed(Vec3 offset, float yaw = 0) const;

    Pose ChestPose() const;
    FootPlace& foot(float side) { return feet[side < 0]; }
    const FootPlace& foot(float side) const { return feet[side < 0]; }
    HandPlace& hand(float side) { return hands[side < 0]; }
    const HandPlace& hand(float side) const { return hands[side < 0]; }

    Hold hold;
    Vec3 hips;
    Quat pelvis;
    Quat trunk;
    Quat head;
    std::array<FootPlace, 2> feet;
    std::array<HandPlace, 2> hands;
    /// Whether the left hand is at `onGun`, in the gun's axes, rather than at its own place.
    bool supporting = false;
    Pose onGun;
};

inline constexpr float kRightSide = 1;
inline constexpr float kLeftSide = -1;
inline constexpr std::array kBothSides{kRightSide, kLeftSide};

using BonePoses = std::array<Pose, Human::kBoneCount>;

/// Every bone's pose in the figure's axes. Nothing is let sink into the ground, the gun's muzzle included.
BonePoses Solve(const Posture& posture);

}  // namespace bw
