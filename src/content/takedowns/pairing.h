#pragma once

#include "content/people/motion/performance.h"

// Tools for two people who move as one. Both are written in the victim's axes, on the attacker's clock.
namespace bw {

/// A hand of the attacker that goes to a place on the victim's body and moves with it.
struct Handhold {
    float side;
    Human::BoneIndex bone;
    Vec3 offset;  ///< Of the grip, in the bone's axes.
    Vec3 turn;
    /// How far the hand is there (1) rather than where the attacker's own keys have it (0).
    Keys<float> share;
};

Performance Touching(const Performance& attacker, const Performance& victim,
                     const std::vector<Handhold>& contacts);

/// Turned about the origin, and then moved.
Performance Placed(const Performance& performance, Vec3 offset, float yaw = 0);
/// The same movement in the axes of a root that stands at `place`, turned by `yaw`.
Performance SeenFrom(const Performance& performance, Vec3 place, float yaw = 0);
/// The part between two moments.
Performance Between(const Performance& performance, float from, float to);

/// Appends the end of a death, from `from` seconds into it and moved by `offset`, beginning at `time`.
void AppendFall(std::vector<KeyPosture>& keys, float time, const Performance& death, float from,
                Vec3 offset = {});

/// Empty-handed and leaning `lean` degrees forward, with the hips at `hips` and the feet at these (x, z).
Posture Stance(Vec3 hips, float lean, Vec2 leftFoot, Vec2 rightFoot);
/// The foot of that side in the air, on its way.
Posture Stepping(Posture posture, float side);

}  // namespace bw
