#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace bw {

class AnimationController;
class CamAndWeapAnims;
class FPSPlayer;
class FPSRigidBodyWalker;
class SoundSource;
class WeaponBehavior;

/// Places the weapon in the view, sets the fields of view and runs the bob. It sits on the player object.
/// The camera object carries the bob's AnimationController, with the flags "Walking", "Sprinting" and "Idle".
class Ironsights final : public Component {
public:
    enum class zoomType { hold, toggle, both };  // NOLINT(readability-identifier-naming): its given name

    Ref<Object> playerObj, weaponObj, CameraObj;
    Ref<Object> WeapCameraObj;  ///< Optional.
    Ref<Object> pivot;          ///< The point about which the weapon pitches.
    Ref<CamAndWeapAnims> CamAndWeapAnimsComponent;
    // Set by the inventory.
    Ref<WeaponBehavior> WeaponBehaviorComponent;
    Ref<Object> gunObj, gun;

    float defaultFov = 75, sprintFov = 85, weaponCamFovDiff = 20;
    zoomType zoomMode = zoomType::both;
    SoundPtr sightsUpSnd, sightsDownSnd;

    Vec2 walkPositionBob{1}, sprintPositionBob{1}, crouchPositionBob{1}, pronePositionBob{1},
        zoomPositionBob{1};
    Vec3 walkAngleBob{1}, sprintAngleBob{1}, crouchAngleBob{1}, proneAngleBob{1}, zoomAngleBob{1};
    float walkBobSpeed = 1, sprintBobSpeed = 1, crouchBobSpeed = 1, proneBobSpeed = 1;
    float zoomBobSpeed = 1, zoomBobSpeedCrouch = 1, swimBobSpeedFactor = 0.6f;
    float gunup = 0.015f;

    // For the camera's roll.
    float sprintStrafeRoll = 2, walkStrafeRoll = 1, lookRoll = 1, btLookRoll = 1, swimLookRoll = 1;
    float rollReturnSpeed = 4, rollReturnSpeedSwim = 2;

    bool reloading = false;
    bool dzAiming = false;
    float nextFov = 75, newFov = 75;
    /// What the bob's four channels are multiplied by just now.
    Vec2 camPositionBobAmt;
    Vec3 camAngleBobAmt, weapPositionBobAmt, weapAngleBobAmt;
    /// Offsets that others give the weapon: the switch, a ladder, a landing, and the sway.
    float switchMove = 0, climbMove = 0, jumpAmt = 0, side = 0, raise = 0;

    void PlayWalkingAnim() { SetGait("Walking"); }
    void PlaySprintingAnim() { SetGait("Sprinting"); }
    void PlayIdleAnim() { SetGait("Idle"); }

private:
    /// What the bob is scaled by in one stance.
    struct Bob {
        Vec2 camPosition;
        Vec3 camAngles, weapPosition, weapAngles;
    };

    void OnStart() override;
    void OnFrame() override;

    void ApproachTargets();
    void ChooseJolt();
    void ChooseMovingOffsets();
    void ChooseSprintOffsets();
    void ChooseStillOffsets();
    void PlaceWeapon();
    void ChooseJumpOffset();
    void UpdateBobFactors();
    bool wantsZoomPose() const;
    void TakeZoomPose();
    void TakeUnzoomedPose();
    Vec3 Drift() const;
    Vec3 UnzoomedPosition() const;
    bool wantsSprintBob() const;
    void BobByStance();
    void ApproachBob(const Bob& goal, float cameraRate);
    void ApproachBobSpeed(float fromShare, float goal) const;
    void SoundSights(bool up);
    void SetGait(std::string_view gait) const;
    bool stooped() const;
    bool aimsGun() const;

    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<FPSRigidBodyWalker> FPSWalker;
    Ref<AnimationController> CamAndWeapAnimator;
    Ref<SoundSource> aSource;

    Vec3 nextPos, newPos, dampVel;
    float zPosRecNext = 0, zPosRec = 0, recZDamp = 0;  ///< The jolt: wanted, reached, and its speed.
    float FovSmoothSpeed = 0.15f, dampFOV = 0;
    float yDampSpeed = 0, yDampSpeedAmt = 0, zDampSpeed = 0;
    bool zoomSfxState = true;  ///< The sights are down, as far as their sound goes.
    float swimBobSpeedAmt = 1, moveInputAmt = 0;
    float horizontalGunPosAmt = -0.02f, sprintXPositionAmt = 0, strafeSideAmt = 0;
    float bobMove = 0, sideMove = 0, idleX = 0, idleY = 0, jumpmove = 0;
    float pivotAmt = 0, dampVel2 = 0;
};

}  // namespace bw
