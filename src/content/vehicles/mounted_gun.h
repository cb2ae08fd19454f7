#pragma once

#include "content/hud/gunner_hud.h"

namespace bw {

/// Everything that makes the player behind a mounted gun.
struct GunnerRig {
    /// The gun, on the player's side: it carries his record and health, and stands in for him where
    /// soldiers look for a player on foot.
    Ref<Object> gun;
    Ref<Object> camera;  ///< Looks over the gunner's shoulder, and the gun aims where it looks.
    Ref<Object> gunner;  ///< The figure, who turns with the gun.
    GunnerHud hud;
};

/// A machine gun at `position`, facing `yaw`, with its gunner, camera and HUD; behind sandbags unless it is
/// to ride on a lorry.
GunnerRig BuildGunnerRig(Vec3 position, float yaw, bool onLorry = false);

}  // namespace bw
