/*
 * Switches the rig between drawing weapons with a second camera and with the main one. Masks, near
 * planes, weapon scale and per-weapon settings are written together, and only in a frame where the
 * flag differs from the one last applied.
 */
#include "game/fpskit/rig/reconfigure_template.h"

#include "engine/physics/shapes.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/weapons/weapon_behavior.h"

namespace bw {

void ReconfigureTemplate::OnFrame() {
    const bool two = TwoCameraSetup;
    // applied_ starts empty, which equals neither true nor false, so the first frame applies the
    // setup too. Changing a mask or a scale alone has no effect until the next switch.
    if (std::exchange(applied_, two) == two) return;
    const CameraControl& control = *CameraControl::Main();
    Camera& main = *control.Get<Camera>();
    main.layers = two ? mainTwoCamMask : mainOneCamMask;
    main.nearPlane = two ? twoCamNearPlane : oneCamNearPlane;
    WeaponCamera->SetEnabled(two);
    WeaponCamera->nearPlane = weaponCamNearPlane;
    if (const auto guard = control.playerObj->Get<FPSRigidBodyWalker>()->sphereCol) guard->SetEnabled(!two);

    control.weaponObj->SetLocalScale(Vec3{two ? twoCamWeaponScale : oneCamWeaponScale});
    for (const Ref<WeaponBehavior>& weapon :
         control.weaponObj->GetAllInTree<WeaponBehavior>(Hidden::Include)) {
        weapon->shadeWeapon = two && shadeWeaponByRaycast;
        if (weapon->point) weapon->point->range = two ? weapon->pointRange2Cam : weapon->pointRange1Cam;
    }
}

}  // namespace bw
