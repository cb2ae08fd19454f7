/*
 * Teleports the rig or parts the main camera from it, on keys, on a flag or by calls to its public
 * methods. Both ways go through CancelPlayerActions first, so that no reload, zoom or stance
 * carries over. MovePlayer writes the new pose into each place that keeps one: the camera's
 * positions, the walker, the weapon, the full-body figure and the mouse look. toggleState tells
 * which side the camera is on, and ReleaseMainCamera flips it.
 */
#include "game/fpskit/world/move_player_and_camera.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "game/common/show.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/smooth_mouse_look.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/fpskit/world/player_character.h"

namespace bw {

void MovePlayerAndCamera::OnStart() {
    CameraControlComponent = CameraControl::Main();
    FPSPlayerComponent = CameraControlComponent->playerObj->Get<FPSPlayer>();
    Instance = this;
}

void MovePlayerAndCamera::OnFrame() {
    // A MovePlayer1 set in this early time is kept, since the flag is cleared only when it is read
    // below.
    if (Clock::SceneTime() <= 0.2f) return;
    if (Input::Pressed(Key::Insert)) MoveToPoint();
    if (Input::Pressed(Key::Delete) && CinemaCameraObj) ReleaseMainCamera();
    if (Input::Pressed(Key::End)) ReleaseMainCameraAndMovePlayer();
    if (std::exchange(MovePlayer1, false)) MoveToPoint();
}

void MovePlayerAndCamera::MoveToPoint() {
    if (!movePos) return;
    const float halfHeight = FPSPlayerComponent->FPSWalkerComponent->standingCapsuleheight / 2;
    MovePlayer(movePos->position() + kUp * halfHeight, moveCamPitch, moveCamYaw);
}

void MovePlayerAndCamera::MovePlayer(Vec3 position, float pitch, float yaw) {
    FPSRigidBodyWalker& walker = *FPSPlayerComponent->FPSWalkerComponent;
    // ReleaseMainCamera hides the player while the camera is away, and a move asked for then is
    // dropped.
    if (!walker.object().activeInScene()) return;
    CancelPlayerActions();
    CameraControl& camera = *CameraControlComponent;
    camera.movingTime = Clock::Now();
    // With all three equal there is no old position left to glide from.
    camera.tempLerpPos = camera.camPos = camera.targetPos = position;
    walker.Teleport(position);
    walker.CameraObj->Place(position + kUp * walker.standingCamHeight, FromEuler(-pitch, yaw, 0));
    camera.weaponObj->Place(walker.CameraObj->position(), walker.CameraObj->rotation());
    if (camera.PlayerCharacterObj) camera.PlayerCharacterObj->Place(walker.feet(), FromEuler(0, yaw, 0));
    // Yaw comes first here, unlike in MovePlayer's own parameters.
    FPSPlayerComponent->MouseLookComponent->Reset(yaw, pitch);
}

void MovePlayerAndCamera::ReleaseMainCamera() {
    if (!CinemaCameraObj) return;
    CameraControl& camera = *CameraControlComponent;
    CancelPlayerActions();
    toggleState = !toggleState;
    Show({camera.weaponObj, camera.playerObj}, !toggleState);
    if (camera.PlayerCharacterComponent) camera.PlayerCharacterComponent->fpBodyObj->SetActive(!toggleState);
    // The rig's control and mouse look stop before the camera is posed, so that they do not move
    // it off the cinema camera's place.
    camera.SetEnabled(!toggleState);
    FPSPlayerComponent->MouseLookComponent->SetEnabled(!toggleState);
    if (toggleState) {
        camera.object().Place(CinemaCameraObj->position(), CinemaCameraObj->rotation());
        camera.Get<Camera>()->fieldOfView = FPSPlayerComponent->IronsightsComponent->defaultFov;
    } else {
        camera.object().SetLocalPose({});
    }
}

void MovePlayerAndCamera::ReleaseMainCameraAndMovePlayer() {
    if (toggleState) ReleaseMainCamera();
    MoveToPoint();
}

void MovePlayerAndCamera::ToggleCinemaCamera() {
    if (!CinemaCameraObj) return;
    ReleaseMainCamera();
    // toggleState already has its new value here, so the cinema object is switched on as the
    // camera leaves the rig and off as it returns.
    CinemaCameraObj->SetActive(toggleState);
    CameraControlComponent->movingTime = FPSPlayerComponent->MouseLookComponent->playerMovedTime =
        Clock::Now();
}

void MovePlayerAndCamera::TogglePlayerCharacterVisibility() {
    if (const Ref<Object> model = CameraControlComponent->PlayerCharacterObj)
        model->SetActive(!model->active());
}

void MovePlayerAndCamera::CancelPlayerActions() {
    FPSPlayer& player = *FPSPlayerComponent;
    player.zoomed = false;

    FPSRigidBodyWalker& walker = *player.FPSWalkerComponent;
    walker.jumping = walker.crouched = walker.prone = walker.sprintActive = false;
    walker.crouchRisen = walker.proneRisen = walker.cancelSprint = true;

    PlayerWeapons& inventory = *player.PlayerWeaponsComponent;
    WeaponBehavior& weapon = *inventory.CurrentWeaponBehaviorComponent;
    // Routines stop before the fields are reset; one that was still waiting could otherwise write
    // to them afterwards.
    inventory.StopRoutines();
    inventory.EndOffhandThrow();
    inventory.grenadeThrownState = inventory.currentWeapon == inventory.grenadeWeapon && !weapon.cycleSelect;
    inventory.cameraToggleState = true;
    inventory.cameraToggleTime = Clock::Now();

    weapon.StopReload();
    weapon.StopRoutines();
    weapon.pullAnimState = false;
    weapon.fireHoldTimer = weapon.fireHoldMult = 0;
    weapon.gunAnglesTarget = {};
    weapon.CancelWeaponPull();

    Ironsights& sights = *player.IronsightsComponent;
    sights.switchMove = 0;
    sights.reloading = false;
    sights.nextFov = sights.newFov = sights.defaultFov;

    // The figure enters itself in CameraControl when it starts, so before that, or in a rig
    // without one, there is none to reset.
    if (const Ref<PlayerCharacter> model = CameraControlComponent->PlayerCharacterComponent)
        model->ResetArms();
}

}  // namespace bw
