#pragma once

#include "engine/scene/object.h"

namespace bw {

/// A weapon lying in the level. Anything of the player's side that enters its trigger gives it to him.
class EquibWeapon final : public Component {
public:
    int WeaponIndex = 0;  ///< Its slot.

private:
    void OnTriggerEnter(Collider& other) override;

    bool taken_ = false;
};

/// An ammunition crate; the player's own trigger handler collects it.
class AmmoItem final : public Component {
public:
    void AmmoPickup();
};

/// Shows a second weapon for as long as its own object is shown.
class SecondWeaponActive final : public Component {
public:
    Ref<Object> SecondWeapon;

private:
    void OnEnabled() override { SecondWeapon->SetActive(true); }
    void OnDisabled() override { SecondWeapon->SetActive(false); }
};

}  // namespace bw
