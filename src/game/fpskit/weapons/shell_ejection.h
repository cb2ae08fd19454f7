#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace bw {

class WeaponBehavior;

/// A pooled cartridge case. It moves with the weapon for a moment, so that it is seen to leave it.
class ShellEjection final : public Component {
public:
    int RBPoolIndex = 0;

    std::vector<SoundPtr> shellSounds;

    /// Call it once the shell has been placed and pushed.
    void InitializeShell(const WeaponBehavior& weapon);
    void OnContactBegin(const Contact& contact) override;

private:
    void OnFrame() override;

    void LeaveWeaponWhenDue();

    float startTime = 0, shellRemovalTime = 0;
    bool parentState = true, soundState = true, dzAiming = false;
};

}  // namespace bw
