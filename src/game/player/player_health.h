#pragma once

#include "engine/scene/object.h"

namespace bw {

class Image;
class OptimizeCode;

/// The player's health is the fill of `HealthBar`. Whoever lowers it to 0 calls Died.
class PlayerHealth final : public Component {
public:
    /// Set only by Init. Reach the player's health through PlayerControl::Instance.
    static inline Ref<PlayerHealth> Instance;

    Ref<Image> HealthBar;
    Ref<Object> BloodEffect;
    Ref<Object> Controlpanel;
    Ref<Object> IfCarMachineGunner;  ///< The figure that dies in a level without a player on foot.

    void Init();
    void Died();
    void GameOver();
    void DeactiveBloodEffect();
    void DeactiveEffect();

private:
    void PlayDeath();

    Ref<OptimizeCode> optimizeCode;
};

/// A pickup; the player's own trigger handler collects it.
class HealthItem final : public Component {
public:
    float HealthFill = 0.5f;
};

}  // namespace bw
