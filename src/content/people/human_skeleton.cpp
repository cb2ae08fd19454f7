/*
 * Lays out the bones of the shared figure and relates its hands to the guns they hold. The trunk
 * comes first, then the right limbs, then the left, and this order has to match BoneIndex, because
 * bones are found by index. The skeleton is built once, on the first call, and everyone shares it.
 */
#include "content/people/human_skeleton.h"

namespace bw {
namespace {

using namespace Human;

constexpr float kArmSplay = 20;

// Each add returns the new bone's index, which becomes the parent of the next one down the limb.
// Both sides add eight bones in the same order, which the fixed offset in Sided relies on.
void AddLimbs(std::vector<Bone>& bones, float side) {
    const std::string prefix = side > 0 ? "Right" : "Left";
    const auto add = [&](const char* name, int parent, Pose rest, BoneRole role = BoneRole::None) {
        bones.push_back({prefix + name, parent, std::move(rest), role});
        return static_cast<int>(bones.size()) - 1;
    };
    const bool right = side > 0;
    int bone = add("Shoulder", Chest, {{0.04f * side, 0.19f, 0}},
                   right ? BoneRole::RightShoulder : BoneRole::LeftShoulder);
    bone = add("UpperArm", bone, {{0.155f * side, -0.02f, 0}, FromEuler(0, 0, kArmSplay * side)},
               right ? BoneRole::RightUpperArm : BoneRole::LeftUpperArm);
    bone = add("Forearm", bone, {kUp * -kUpperArmLength},
               right ? BoneRole::RightForearm : BoneRole::LeftForearm);
    add("Hand", bone, {kUp * -kForearmLength}, right ? BoneRole::RightHand : BoneRole::LeftHand);

    bone = add("Thigh", Hips, {{0.095f * side, -0.04f, 0}});
    bone = add("Shin", bone, {kUp * -kThighLength});
    // The ankle comes out at 0.98 - 0.04 - 0.43 - 0.42 = 0.09, which is kAnkleHeight, so the sole
    // rests on the ground.
    bone = add("Foot", bone, {kUp * -kShinLength});
    add("Toes", bone, {kBall});
}

SkeletonPtr BuildSkeleton() {
    std::vector<Bone> bones{
        {"Hips", -1, {kUp * kHipsHeight}, BoneRole::Hips}, {"Spine", Hips, {kUp * 0.11f}, BoneRole::Spine},
        {"Chest", Spine, {kUp * 0.17f}, BoneRole::Chest},  {"Neck", Chest, {kUp * 0.25f}, BoneRole::Neck},
        {"Skull", Neck, {kUp * 0.09f}, BoneRole::Head},
    };
    AddLimbs(bones, 1);
    AddLimbs(bones, -1);
    return std::make_shared<const Skeleton>(Skeleton{std::move(bones)});
}

}  // namespace

Pose Human::GripInHand(float side) {
    return {{-0.026f * side, -0.08f, 0}, FromEuler(100, 0, 0)};
}

Pose Human::HandAtGrip(const Pose& grip, float side) {
    // The grip is the hand's pose times GripInHand, so the hand is found by multiplying with the
    // inverse.
    return grip * GripInHand(side).ToLocal({});
}

std::vector<std::string> Human::UpperBodyMask() {
    return {HumanSkeleton()->bones[Spine].name};
}

const SkeletonPtr& HumanSkeleton() {
    static const SkeletonPtr skeleton = BuildSkeleton();
    return skeleton;
}

}  // namespace bw
