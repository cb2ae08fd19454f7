#pragma once

#include <array>

#include "engine/animation/clip.h"
#include "engine/animation/skeleton.h"
#include "engine/render/mesh.h"

/// A shepherd dog, 0.65 m at the shoulder, who stands on his origin and faces +z. At rest no bone is turned,
/// so the legs hang straight; the clips bend them.
namespace bw::DogBody {

enum BoneIndex { Pelvis, Chest, Neck, Skull, Jaw, Tail, TailTip, kFirstLegBone };

/// Each has three bones: upper, lower and paw.
struct Leg {
    BoneIndex parent;
    Vec3 joint;  ///< In the figure's axes.
    float upper, lower, paw;

    bool hind() const { return parent == Pelvis; }
};
inline constexpr int kLegCount = 4;
/// Right fore, left fore, right hind, left hind.
extern const std::array<Leg, kLegCount> kLegs;

constexpr int UpperBoneOf(int leg) {
    return kFirstLegBone + leg * 3;
}

// The speeds at which the paws of "Walk" and "Run" stand still on the ground.
inline constexpr float kWalkSpeed = 1.7f;
inline constexpr float kRunSpeed = 4.4f;

const Skeleton& Bones();
MeshPtr Skin();
/// "Idled", "Walk", "Run", "Attack", "Attack Jump" and "Death01". The attack is on a man 1.5 m ahead.
const std::vector<ClipPtr>& Clips();

}  // namespace bw::DogBody
