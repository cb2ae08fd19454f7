#pragma once

#include "engine/scene/object.h"

namespace bw {

/// A trigger in which the first-person player climbs.
class Ladder final : public Component {
public:
    bool playClimbingAudio = true;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A box at a ledge that lifts him over it, and then switches itself off until an EdgeClimbTriggerActivate
/// arms it again.
class EdgeClimbTrigger final : public Component {
public:
    float upwardPullForce = 0.3f;  ///< Metres a second, added in each physics step.

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace bw
