#pragma once

#include "content/people/human_clips.h"
#include "content/people/motion/posture.h"

// The postures that clips start from and return to.
namespace bw {

/// Whether the left hand belongs on the gun.
constexpr bool IsTwoHanded(Hold hold) {
    return hold == Hold::LongGun || hold == Hold::Launcher;
}

/// Puts the trunk, head and arms of `legs` into a carry toward +z. `lean` tips the chest (pitch, roll) in
/// the figure's axes; the gun stays level.
Posture Carrying(const Posture& legs, Carry carry, Vec2 lean = {});

Posture Standing(Hold hold, Carry carry);
/// Down on the right knee.
Posture Kneeling(Hold hold, Carry carry);
/// Face down along +z with the hips at `hips`, head up and aiming.
Posture Prone(Hold hold, Vec3 hips = {0, 0.13f, -0.2f}, float pitch = 84);

}  // namespace bw
