#pragma once

#include "engine/scene/object.h"

namespace bw {

class AnimationController;
class CamAndWeapAnims;
class FPSPlayer;
class FPSRigidBodyWalker;
class GunSway;
class InputControl;
class Ironsights;
class PlayerCharacter;
class SmoothMouseLook;
class WeaponBehavior;

/// Places the main camera of the first-person rig: in the player's head, or behind him. Every other part
/// of the rig finds its way from here. The AnimationController beside it plays the camera's own clips,
/// which write `CameraAnglesAnim`.
class CameraControl final : public Component {
public:
    Ref<Object> playerObj;
    Ref<Object> weaponObj;  ///< The weapon root.
    Ref<Object> gun;        ///< The weapon in hand; set by the inventory.
    Ref<Object> PlayerCharacterObj;
    Ref<PlayerCharacter> PlayerCharacterComponent;

    bool allowThirdPerson = true, allowFirstPerson = true;
    bool thirdPersonActive = false;
    bool tpSwitching = false;  ///< On the way back to first person.
    bool rotating = false;     ///< The held camera button orbits the player.
    bool idleRotating = false;
    bool constantLooking = false;  ///< The body always turns with the outside view.
    bool viewUnderwater = false;

    float camSmoothSpeed = 0.075f;
    float movingTime = -8;  ///< When the player was last put somewhere else.
    Vec3 targetPos{1}, tempLerpPos{1}, camPos;

    Vec2 offset{-0.6f, 0.7f};  ///< The camera keeps this far to the left of the player, and above him.
    float minZoom = 1.45f, maxZoom = 10;
    float zoomDistance = 0;     ///< Wanted between orbit point and camera; 0 in first person.
    float currentDistance = 0;  ///< What walls take off it; never above 0.5.
    float verticalMin = -25, verticalMax = 85;
    float sphereSizeTpCol = 0.3f, rayTestPadding = -0.5f;
    LayerMask clipMask;
    float fpZoomHeadHeight = 1.27f, tpModeSwitchZoomDist = 0.65f;

    Vec3 CameraAnglesAnim;  ///< Pitch, yaw and roll added for each 1/75 s.
    float landTime = 0.35f, landAmt = 1;

    CameraControl();

    /// The one on the main camera, or none where there is no rig.
    static Ref<CameraControl> Main();
    static float ClampAngle(float angle, float min, float max);
    /// How much nearer than `zoomDistance` the camera must come to see `target`: 0 or less.
    float AdjustLineOfSight(Vec3 target, Vec3 direction) const;

private:
    void OnStart() override;
    void OnFrame() override;

    // camera_control.cpp
    void ReadViewButton();
    void UseScope();
    void Follow();
    void EnterFirstPerson();
    void PlaceFirstPerson();
    void Sway();
    void DipOnLanding();
    bool weaponReady() const;
    WeaponBehavior& weapon() const;
    Object& cameraObject() const { return *object().parent(); }

    // camera_outside_view.cpp
    void EnterThirdPerson();
    void PlaceThirdPerson();
    void CloseIn();
    void KeepDistance(Vec3 orbitPoint, Vec3 direction);
    bool idle() const;
    void Orbit(Vec3 point);
    void Align(Vec3 point);

    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<InputControl> InputComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<SmoothMouseLook> MouseLookComponent;
    Ref<GunSway> GunSwayComponent;
    Ref<CamAndWeapAnims> CamAndWeapAnimsComponent;
    Ref<AnimationController> AnimatorComponent;

    bool tpState = false;  ///< The outside view has been set up.
    bool tpScopeState = false;
    float tpPressTime = 0;
    bool tpPressState = true;  ///< The last press of the camera button has been acted on.
    bool rotated = false;
    bool angleState = false;  ///< An orbit is under way.

    Vec3 dampVel;
    float lerpSpeedAmt = 0, dampOrg = 0, dampVelocity = 0, stancePosAmt = 0;

    Vec2 offsetAmt;
    float previousZoomDist = 0, smoothedDistance = 0, distanceVelocity = 0;
    bool zoomState = false;
    float vertical = 0, horizontal = 0;
    Quat camRotation;

    bool landState = false;
    float landStartTime = 0, landValue = 0;
};

}  // namespace bw
