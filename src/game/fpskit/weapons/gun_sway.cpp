/*
 * Turns the movement of the view into the weapon root's rotation and a small lag of the weapon.
 * OnFrame builds the wanted angles from the cameras and hands them to Lag, which compares them
 * with a sprung copy kept between frames. The difference leaves through the side and raise of
 * Ironsights, clamped, while the roll from firing and leaning goes straight into the root's
 * rotation.
 */
#include "game/fpskit/weapons/gun_sway.h"

#include "engine/scene/clock.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/weapon_behavior.h"

namespace bw {

void GunSway::OnStart() {
    const CameraControl& camera = *CameraControl::Main();
    FPSPlayerComponent = camera.playerObj->Get<FPSPlayer>();
    cameraObj = camera.object().parent();
}

void GunSway::OnFrame() {
    const float elapsed = Clock::FrameTime();
    if (elapsed <= 0) return;
    const FPSPlayer& player = *FPSPlayerComponent;
    const WeaponBehavior& weapon = *player.WeaponBehaviorComponent;

    const Vec3 targetRotation{
        cameraObj->euler().x, (player.removeTemplateRoot ? cameraObj->euler() : cameraObj->localEuler()).y,
        TurnToward(player.mainCamTransform->localEuler().z, cameraObj->localEuler().z, 0.0625f * elapsed)};
    Lag(targetRotation);
    zDamp = SpringAngle(zDamp, weapon.shooting ? weapon.randZkick : 0, zDampVel, 0.075f, elapsed);
    object().SetLocalEuler(targetRotation + Vec3{0, 0, zDamp - 10 * player.FPSWalkerComponent->leanPos});
}

void GunSway::Lag(Vec3 targetRotation) {
    struct Swing {
        float limit;
        float perDegree;  ///< Metres for each degree a second of turning.
    };
    const FPSPlayer& player = *FPSPlayerComponent;
    const WeaponBehavior& weapon = *player.WeaponBehaviorComponent;
    Ironsights& sights = *player.IronsightsComponent;
    const float elapsed = Clock::FrameTime();

    const bool runs = player.FPSWalkerComponent->canRun;
    // Running outranks aiming. A zoomed player who reloads without running gets the last row but
    // still the zoomed half: with the other factors at 1, the limit is 0.035 * 0.5 = 0.0175.
    const bool aims = !runs && player.zoomed && !sights.reloading && !weapon.isMelee();
    const Swing swing = runs   ? Swing{0.02f, 0.000025f}
                        : aims ? Swing{0.025f, 0.0001f}
                               : Swing{0.035f, 0.00015f};
    const float scale = swayAmount * (player.zoomed ? 0.5f : 1) *
                        (aims ? weapon.swayAmountZoomed : weapon.swayAmountUnzoomed);
    const float swingAmt = swing.limit * scale, swingSpeed = swing.perDegree * scale;

    // Until this time has passed since playerMovedTime, the last lag is held instead of being
    // measured.
    if (Clock::Now() > player.MouseLookComponent->playerMovedTime + 0.2f * Clock::Scale()) {
        const InputControl& input = *player.InputComponent;
        // Dividing by the frame time makes the lag follow turning speed, so it relies on OnFrame
        // having turned away a zero. A yaw 2 degrees ahead after 0.02 s, at 0.00015, gives a side
        // of -0.015.
        localRaise = dzAiming ? input.lookY * -0.002f
                              : WrapAngle(targetRotation.x - targetRotation2.x) * swingSpeed / elapsed;
        localSide = dzAiming ? input.lookX * -0.002f
                             : -WrapAngle(targetRotation.y - targetRotation2.y) * swingSpeed / elapsed;
    }
    sights.side = Clamp(localSide, -swingAmt, swingAmt);
    sights.raise = Clamp(localRaise, -swingAmt, swingAmt);
    // The copy moves only after the differences were read; moving it first would shrink the
    // measured lag.
    for (int axis = 0; axis < 2; ++axis)
        targetRotation2[axis] =
            SpringAngle(targetRotation2[axis], targetRotation[axis], dampVelocity_[axis], dampSpeed, elapsed);
}

}  // namespace bw
