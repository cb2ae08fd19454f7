#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace bw {

class Object;

/// What a bone is in a human figure. IK needs the arms, spine, chest, neck and head.
enum class BoneRole {
    None,
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightForearm,
    RightHand,
};
inline constexpr int kBoneRoleCount = static_cast<int>(BoneRole::RightHand) + 1;

struct Bone {
    std::string name;
    int parent = -1;  ///< The index of an earlier bone, or -1 at the top.
    Pose rest;        ///< In the parent's axes.
    BoneRole role = BoneRole::None;
};

/// Describes a figure's bones. The bones themselves are ordinary objects, found by name. At rest the
/// figure faces +z.
struct Skeleton {
    std::vector<Bone> bones;

    /// -1 when there is none.
    int IndexOf(std::string_view name) const;
    int IndexOf(BoneRole role) const;
    /// A bone's rest pose in the figure's axes.
    Pose RestInFigure(int index) const;
    /// Makes the bones, at rest, below `figure`, and returns them in the order of `bones`.
    std::vector<Object*> MakeBones(Object& figure) const;
};

using SkeletonPtr = std::shared_ptr<const Skeleton>;

}  // namespace bw
