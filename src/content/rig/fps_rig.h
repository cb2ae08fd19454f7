#pragma once

#include <vector>

#include "content/rig/rig_hud.h"

namespace bw {

/// The first-person player as a scene holds him. The template's root keeps the player, his camera and his
/// weapons side by side, and goes once the rig starts.
struct FpsRig {
    Ref<Object> root;
    Ref<Object> player;  ///< Its origin is the middle of the standing body.
    Ref<Object> camera;  ///< The main camera's parent, which the look turns.
    Ref<Object> mainCamera;
    Ref<Object> weaponRoot;            ///< Kept on the camera; the inventory and the weapons' sounds.
    std::vector<Ref<Object>> weapons;  ///< By slot.
    RigHud hud;
};

/// The rig standing on `feet`, facing `yaw`. The scene also needs BuildKitServices.
FpsRig BuildFpsRig(Vec3 feet, float yaw, std::span<const RigExtra> extras = kEveryRigExtra);

/// What a scene with the rig holds once: the object pool, the impact effects, the soldiers' register
/// "NPC Manager", and the named sounds.
void BuildKitServices();
/// The same but the services that every level has: the object pool and the "NPC Manager".
void BuildKitRegisters();

}  // namespace bw
