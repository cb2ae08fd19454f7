#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"

namespace bw {

/// The figure that every person shares: 1.8 m tall, standing on its origin and facing +z. At rest no
/// bone is turned but the upper arms, which hang a little out. Limbs run along their bones' -y.
namespace Human {

/// Indices into the skeleton; each bone's object is named like its entry.
enum BoneIndex {
    Hips,
    Spine,
    Chest,
    Neck,
    Skull,
    RightShoulder,
    RightUpperArm,
    RightForearm,
    RightHand,
    RightThigh,
    RightShin,
    RightFoot,
    RightToes,
    LeftShoulder,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    LeftToes,
    kBoneCount,
};

/// A right-hand bone, or for a negative `side` its twin.
constexpr int Sided(BoneIndex right, float side) {
    return side < 0 ? right + (LeftShoulder - RightShoulder) : right;
}

inline constexpr float kUpperArmLength = 0.29f;
inline constexpr float kForearmLength = 0.26f;
inline constexpr float kThighLength = 0.43f;
inline constexpr float kShinLength = 0.42f;
inline constexpr float kHipsHeight = 0.98f;
inline constexpr float kAnkleHeight = 0.09f;

// Points of the sole, in the foot bone's axes.
inline const Vec3 kHeel{0, -kAnkleHeight, -0.07f};
inline const Vec3 kBall{0, -kAnkleHeight, 0.12f};

/// A sphere round the head and its hat, in the skull bone's axes.
inline const Vec3 kHeadCenter{0, 0.085f, 0.01f};
inline constexpr float kHeadRadius = 0.135f;

/// Where a hand holds a gun, in the hand bone's axes. `side` is 1 for the right hand, -1 for the left.
Pose GripInHand(float side);
/// The pose of the hand bone that brings its grip to `grip`; what an IK goal needs.
Pose HandAtGrip(const Pose& grip, float side);
/// The mask for a layer that moves only the trunk, arms and head.
std::vector<std::string> UpperBodyMask();

}  // namespace Human

const SkeletonPtr& HumanSkeleton();

}  // namespace bw
