/*
 * Holds a weapon's settings and its link to the mouse look, without logic of its own.
 */
#pragma once

#include "game/fpskit/rig/smooth_mouse_look.h"

namespace bw {

/// A first-person weapon.
class WeaponBehavior final : public Component {
public:
    bool meleeActive = false;
    int projectileCount = 1;
    bool semiAuto = false;
    Ref<SmoothMouseLook> MouseLookComponent;
};

}  // namespace bw
