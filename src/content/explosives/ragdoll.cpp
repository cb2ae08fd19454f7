/*
 * Gives a person's bones the bodies, joints and capsules that let him fall limp. Two tables
 * describe the limbs, and the right side's table serves the left as well. Limbs are made from the
 * hips outward, because each joint looks up the bones for a body that must already be there.
 */
#include "content/explosives/ragdoll.h"

#include "engine/physics/joints.h"
#include "engine/physics/shapes.h"
#include "game/common/layers.h"
#include "game/player/explosives/ragdoll_enable.h"

namespace bw {
namespace {

using namespace Human;

constexpr float kTargetRadius = 0.48f;
constexpr float kLimbAngularDrag = 1.5f;

struct Limb {
    BoneIndex bone;
    float kilograms;
    float radius;
    float length;  ///< Along the bone's y.
    JointSettings joint;
};

JointSettings Cone(float swing, float twist) {
    return {.swing = swing, .twist = twist};
}

// Elbow and knee share the axis but bend opposite ways: -140 to 0 and 0 to 135, with 0 as the
// straight limb.
JointSettings Hinge(float minAngle, float maxAngle) {
    return {.kind = JointSettings::Kind::Hinge, .axis = kRight, .minAngle = minAngle, .maxAngle = maxAngle};
}

// Each comes after the one that it hangs from.
const Limb kTrunk[] = {
    {Hips, 16, 0.15f, 0.1f, {}},
    {Chest, 18, 0.15f, 0.16f, Cone(30, 20)},
    {Skull, 5, 0.12f, 0.17f, Cone(35, 40)},
};
const Limb kRightLimbs[] = {
    {RightUpperArm, 4, 0.055f, -kUpperArmLength, Cone(100, 50)},
    {RightForearm, 3, 0.05f, -kForearmLength - 0.09f, Hinge(-140, 0)},
    {RightThigh, 9, 0.085f, -kThighLength, Cone(75, 20)},
    {RightShin, 6, 0.07f, -kShinLength - kAnkleHeight + 0.02f, Hinge(0, 135)},
};

// The capsule's centre lies half the length along the bone: 0.08 up for the chest's 0.16. A
// negative length, as in arms and legs, hangs it below the joint.
Object& AddLimb(Object& bone, const Limb& limb, int layer, bool solid) {
    Object& flesh = bone.AddChild("Limb", kUp * (limb.length / 2));
    flesh.SetLayer(layer);
    flesh.Add<CapsuleShape>(limb.radius, std::abs(limb.length)).SetTrigger(!solid);

    JointSettings joint = limb.joint;
    // Looked up before this bone gets its own body, so that the search finds the limb it hangs
    // from. The hips hang from nothing and get no joint.
    joint.connected = limb.bone == Hips ? nullptr : bone.GetUpward<RigidBody>();
    bone.Add<RigidBody>(limb.kilograms).SetKinematic(true).angularDrag = kLimbAngularDrag;
    if (joint.connected) bone.Add<Joint>(joint);
    return flesh;
}

}  // namespace

std::vector<Ref<Object>> AddRagdollLimbs(const Person& person, int layer, bool solid) {
    std::vector<Ref<Object>> limbs;
    for (const Limb& limb : kTrunk) limbs.emplace_back(AddLimb(*person.bones[limb.bone], limb, layer, solid));
    for (const float side : {1.0f, -1.0f}) {
        for (const Limb& limb : kRightLimbs)
            limbs.emplace_back(AddLimb(*person.bones[Sided(limb.bone, side)], limb, layer, solid));
    }
    return limbs;
}

// At the default height the sphere spans 0.87 to 1.83. The limbs are triggers on the Casing layer,
// which a later SetLayerOfTree would overwrite.
RagdollEnable& AddRagdoll(Object& root, const Person& person, float chestHeight) {
    root.Add<SphereShape>(kTargetRadius, kUp * chestHeight);
    AddRagdollLimbs(person, Layer::Casing, false);
    return root.Add<RagdollEnable>();
}

}  // namespace bw
