#pragma once

#include "engine/core/math.h"

namespace bw {

/// Where a hand should be, in world space. Weights run from 0 (as animated) to 1.
struct HandGoal {
    Vec3 position;  ///< Of the hand bone.
    Quat rotation;  ///< Of the hand bone.
    Vec3 elbow;     ///< A point that the elbow bends toward.
    float positionWeight = 0;
    float rotationWeight = 0;
    float elbowWeight = 0;
};

/// What a figure should look at, in world space.
struct LookGoal {
    Vec3 point;
    float weight = 0;  ///< Scales `body` and `head`.
    /// The share of the turn, from the figure's forward to the point, that spine and chest make.
    float body = 0;
    /// The share of what remains that neck and head make.
    float head = 1;
    /// At 0 the gaze may turn right round; at 1 no more than 70 degrees from the figure's forward.
    float clamp = 0.5f;
};

/// The goals of one IK pass. Each pass starts with the weights above; the places stay.
struct IkGoals {
    HandGoal leftHand;
    HandGoal rightHand;
    LookGoal look;
};

}  // namespace bw
