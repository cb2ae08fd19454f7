#pragma once

#include <string>

#include "engine/animation/state_behaviour.h"

namespace bw {

/// On the states in which the player may walk.
class CanMoveBehaviour final : public StateBehaviour {
    void OnEntry(AnimationController& controller) override;
    void OnExit(AnimationController& controller) override;
};

/// Sets a flag of the controller on entry.
class ChangeBoolValue final : public StateBehaviour {
public:
    ChangeBoolValue(std::string boolName, bool value, bool onExitReverse)
        : boolName(std::move(boolName)), value(value), onExitReverse(onExitReverse) {}

    std::string boolName;
    bool value;
    bool onExitReverse;

private:
    void OnEntry(AnimationController& controller) override;
    void OnExit(AnimationController& controller) override;
};

// These only mark their states.
class CrouchToAim final : public StateBehaviour {};
class NotOnGround final : public StateBehaviour {};
class OnGround final : public StateBehaviour {};

/// On the crouch before a dive; its end starts the slow motion.
class PrepareToJump_SB final : public StateBehaviour {
    void OnEntry(AnimationController& controller) override;
    void OnExit(AnimationController& controller) override;
};

/// On the dive's flight, in which the aim snaps and he may get up early.
class OverridingGetUp final : public StateBehaviour {
    void OnEntry(AnimationController& controller) override;
    void OnUpdate(AnimationController& controller) override;
    void OnExit(AnimationController& controller) override;
};

/// On getting up after a dive.
class GetUp final : public StateBehaviour {
    void OnEntry(AnimationController& controller) override;
    void OnUpdate(AnimationController& controller) override;
    void OnExit(AnimationController& controller) override;
};

/// Ends aiming and shooting for good: for the deaths.
class DisableIK final : public StateBehaviour {
    void OnEntry(AnimationController& controller) override;
};

}  // namespace bw
