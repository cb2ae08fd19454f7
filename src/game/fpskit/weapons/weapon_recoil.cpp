/*
 * Works out where a shot strays, how the camera jumps with it, and how the held model turns and
 * rolls. SprayDirection and ClimbView share one growth curve, RecoilGrowth, which climbs with
 * bulletsJustFired. WeaponKick turns the camera at once and hands the lasting climb to
 * MouseLookComponent. SmoothGunAngles and RollModel ease towards targets instead, keeping their
 * spring velocities in members from one call to the next.
 */
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/fpskit/rig/cam_and_weap_anims.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/fpskit/weapons/weapon_pivot.h"

namespace bw {

// Past the threshold the base starts at 2, so growth steps up at once. With shotsBeforeRecoil 4
// and divisor 2, shots 1 to 4 give 1.2, shot 5 gives 2^0.6, about 1.5, and shot 8 gives 5^0.6,
// about 2.6. The divisor must not be 0.
float WeaponBehavior::RecoilGrowth(float divisor) const {
    constexpr float kFirstShots = 1.2f;
    if (bulletsJustFired <= shotsBeforeRecoil) return kFirstShots;
    return std::pow(static_cast<float>(bulletsJustFired - shotsBeforeRecoil + 1), kFirstShots / divisor);
}

Vec3 WeaponBehavior::SprayDirection() {
    // A weapon that is semi-automatic without a selectable fire mode does not count here and gets
    // no bonus.
    const bool singleShots = fireModeSelectable && semiAuto;
    float spread = shotSpread;
    if (FPSPlayerComponent->zoomed && !isMelee()) {
        spread /= singleShots ? 5 : 3;
    } else if (singleShots) {
        spread *= 0.5f;
    }
    // Multiplies with the zoom factor: a spread of 0.1, zoomed on single shots and crouched,
    // becomes 0.1 / 5 * 0.75 = 0.015.
    if (FPSWalkerComponent->crouched) spread *= 0.75f;
    if (useRecoilIncrease) spread *= RecoilGrowth(aimDirRecoilIncrease);

    // The two offsets are drawn separately, so shots fill a square, not a circle, and the vector
    // is slightly longer than 1.
    const Vec3 local{spread * Random().Float(-1, 1), spread * Random().Float(-1, 1), 1};
    return (thirdPerson() ? *mainCamTransform : object()).DirectionToWorld(local);
}

void WeaponBehavior::WeaponKick() {
    if (thirdPerson()) return;
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const bool braced = (FPSPlayerComponent->zoomed || walker.prone) && !isMelee();
    const bool creeping = walker.crouched && (walker.inputX != 0 || walker.inputY != 0);
    // Bracing wins over creeping, so a zoomed gun kicks least even on a crouched walk.
    const float strength = braced ? 1 : creeping ? 2.75f : 1.75f;
    const float side = Random().Float(-2, 2) * kickSide * strength;
    const float up = Random().Float(1.5f, 2) * kickUp * strength;

    if (!MouseLookComponent->dzAiming) {
        const float kickRollAmt = braced ? kickRoll : kickRoll * 0.5f;
        const float way = Random().Chance(0.5f) ? 1.0f : -1.0f;
        // The draw gives 0.75 to 1.5 times kickRollAmt before the clamp, so about two thirds of
        // the kicks end at the full roll.
        randZkick = Clamp(way * Random().Float(0.5f, 1) * kickRollAmt * 1.5f, -kickRollAmt, kickRollAmt);
        if (useViewClimb) ClimbView(up, side);
    }
    // Only a tenth of the turn is applied. With kickUp 7 and strength 1, up is 10.5 to 14 degrees
    // and the camera moves by roughly 1 to 1.4.
    const Quat kickRotation = FromEuler(mainCamTransform->localEuler() - Vec3{up, side, 0});
    mainCamTransform->SetLocalRotation(Slerp(mainCamTransform->localRotation(), kickRotation, 0.1f));
}

void WeaponBehavior::ClimbView(float up, float side) {
    // Lying prone replaces the curve with a constant, so a long burst climbs no faster than a
    // single shot.
    const float growth = FPSWalkerComponent->prone ? 0.5f : RecoilGrowth(viewKickIncrease);
    if (viewClimbUp > 0)
        MouseLookComponent->recoilY += up * 0.125f * viewClimbUp * (useRecoilIncrease ? growth / 6 : 1);
    // viewClimbRight is added whatever the random side is, which gives a steady drift on top of
    // the jitter.
    if (viewClimbSide > 0 || viewClimbRight > 0) {
        MouseLookComponent->recoilX +=
            (side * 0.25f * viewClimbSide + viewClimbRight) * (useRecoilIncrease ? growth * 0.5f : 1);
    }
}

void WeaponBehavior::SmoothGunAngles() {
    const Vec3 goal =
        gunAnglesTarget + Vec3{0, FPSPlayerComponent->WeaponPivotComponent->animOffsetTarg.y, 0};
    for (int axis = 0; axis < 3; ++axis)
        gunAngles[axis] =
            SpringAngle(gunAngles[axis], goal[axis], gunAngleVel[axis], 0.14f, Clock::SmoothedFrameTime());
    object().SetLocalEuler(gunAngles);
}

void WeaponBehavior::RollModel() {
    const FPSPlayer& player = *FPSPlayerComponent;
    const Ironsights& sights = *IronsightsComponent;
    const float elapsed = Clock::SmoothedFrameTime();

    float weapRollAmt = 0;
    // The pose roll waits until fireRate has passed since the last shot; until then the target is
    // 0. Backstab takes precedence over block.
    if (sinceShot() > fireRate)
        weapRollAmt = player.canBackstab ? backstabRoll : zoomIsBlock && player.zoomed ? blockRoll : 0;
    weapRollAmtSmoothed = SpringAngle(weapRollAmtSmoothed, weapRollAmt, rollAngleVel, 0.1f, elapsed);
    strafeSmoothed = Lerp(strafeSmoothed, FPSWalkerComponent->inputX, 7 * elapsed);
    const float bob = sights.CamAndWeapAnimsComponent->weapAngleAnim.z * sights.weapAngleBobAmt.z;
    const float rollRot = initialRollAngle + weapRollAmtSmoothed + sights.side * rollSwayAmt +
                          player.WeaponPivotComponent->animOffsetTarg.z - strafeSmoothed * strafeRoll - bob;

    // Rolling about the muzzle shifts the model a little; the sights need it back in its place.
    if (player.zoomed && !zoomIsBlock)
        weaponMesh->SetLocalPosition(
            MoveToward(weaponMesh->localPosition(), weaponMeshInitalPos, 0.05f * elapsed));
    // Only the difference from the present roll is turned, so repeated calls settle on rollRot and
    // do not add up. With neither object set, the model is not rolled.
    if (const Ref<Object> axle = muzzleFlash ? muzzleFlash : shotOrigin)
        weaponMesh->Orbit(axle->position(), weaponMesh->forward(),
                          WrapAngle(rollRot - weaponMesh->localEuler().z));
}

}  // namespace bw
