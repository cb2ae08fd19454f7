#pragma once

#include "engine/scene/object.h"

namespace bw {

/// A pivot that rides on a shoulder and is turned toward the aim. Its children say where hand and elbow go.
class IK_ShoulderHandler final : public Component {
public:
    /// Two poses in the pivot's axes, less than a metre apart.
    struct IKPositions {
        Vec3 handTargetPos1;
        Vec3 handTargetPos2;
        Vec3 handTargetRot1;  ///< Euler angles.
        Vec3 elbowTargetPos1;
        Vec3 elbowTargetPos2;
    };

    Ref<Object> shoulderToTrack;
    Ref<Object> HandTarget;
    Ref<Object> ElbowTarget;
    IKPositions ikPositions;
    float lerpRate = 0;      ///< Metres from the first pose toward the second.
    bool debugMode = false;  ///< Leaves the targets where they are, for posing.

private:
    void OnStart() override;
    void OnFrame() override;
};

/// A posing aid on a pivot: copies where a target stands into one of the pivot's pose slots.
class IKHandlerHelper final : public Component {
public:
    bool storePosition = false;  ///< Set it to store once.
    bool Hand = false;           ///< Otherwise the elbow.
    bool rot1 = false;
    bool pos1 = false;  ///< Otherwise the second pose.

private:
    void OnFrame() override;
};

}  // namespace bw
