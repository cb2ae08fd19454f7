#pragma once

#include "engine/animation/state_behaviour.h"

namespace bw {

/// On the weapon change; the arm IK and the trigger wait for its end.
class ChangeWeaponAnim final : public StateBehaviour {
    void OnEntry(AnimationController& controller) override;
    void OnExit(AnimationController& controller) override;
};

/// Only marks its state.
class ChangeWeaponTransitionAnim final : public StateBehaviour {};

/// On drawing the second pistol.
class SecondGun final : public StateBehaviour {
    void OnExit(AnimationController& controller) override;
};

/// On putting it away.
class SecondGunUnequip final : public StateBehaviour {
    void OnExit(AnimationController& controller) override;
};

/// On the reloads: closes the scope at the start, and ends the reload.
class ClosedReload_AnimBehaviour final : public StateBehaviour {
    void OnEntry(AnimationController& controller) override;
    void OnExit(AnimationController& controller) override;
};

}  // namespace bw
