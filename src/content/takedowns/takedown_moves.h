#pragma once

#include "content/people/motion/performance.h"

// The two parts of each takedown, in the victim's axes and from the moment the attacker is put in place.
// The attacker ends where his root is, and the victim on the ground.
namespace bw::Perform {

Performance Stabbing();
Performance Stabbed(Hold hold);

Performance Strangling();
Performance Strangled(Hold hold);

/// Two punches, a kick to the belly and one to the head.
Performance Beating();
Performance Beaten(Hold hold);
/// Each kick is heard as its state begins, so that is just before it lands.
inline constexpr float kFirstKickBegins = 1.25f;
inline constexpr float kLastKickBegins = 2.05f;

/// The way that someone at `place` looks when he faces the victim.
inline float YawToVictim(Vec3 place) {
    return AngleAbout(kForward, -place, kUp);
}

}  // namespace bw::Perform
