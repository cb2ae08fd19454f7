#pragma once

#include <array>

#include "engine/animation/ik_goals.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/object.h"

namespace bw {

/// The bones of one figure that have a role, and the IK that bends them. A step whose bones are missing
/// is left out.
class IkRig {
public:
    IkRig() = default;
    IkRig(Object& figure, const Skeleton& skeleton);

    Ref<Object> bone(BoneRole role) const { return bones_[static_cast<int>(role)]; }

    /// The look first, then the hands, which must end where they are asked to.
    void Solve(const IkGoals& goals);
    /// Takes back the last Solve, so that it never builds on itself in bones that no clip sets.
    void Undo();

private:
    struct Arm {
        BoneRole upper, fore, hand;
    };

    void Look(const LookGoal& goal);
    void Reach(const Arm& arm, const HandGoal& goal);
    /// Spreads a world turn evenly over two bones, the first of which carries the second.
    void Bend(BoneRole lower, BoneRole upper, Quat turn);
    void Turn(Object& bone, Quat turn);

    Ref<Object> figure_;
    std::array<Ref<Object>, kBoneRoleCount> bones_;
    Vec3 gazeInHead_ = kForward;
    std::vector<std::pair<Ref<Object>, Quat>> undo_;
};

}  // namespace bw
