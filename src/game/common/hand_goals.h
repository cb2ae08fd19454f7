#pragma once

#include "engine/animation/ik_goals.h"
#include "engine/scene/object.h"

namespace bw {

/// Pulls a hand to the place and rotation of `target`.
inline void PutHandOn(HandGoal& hand, const Object& target, float weight) {
    hand.position = target.position();
    hand.rotation = target.rotation();
    hand.positionWeight = hand.rotationWeight = weight;
}

}  // namespace bw
