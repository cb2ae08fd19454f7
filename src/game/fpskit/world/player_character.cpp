/*
 * Sets up the player's full-body figure and keeps it in step with the rig. OnStart finds the
 * bones, spawns the first-person copy and hangs the weapon models slot by slot. In each frame
 * Follow places the figure, ShowForView picks figure or copy, and the pose methods choose the
 * animation parameters; OnLateFrame then bends the trunk by the angles they left. The order
 * matters: Follow's turnLag_ and ShowForView's tpModeState feed PoseLegs, whose moveState and
 * proneTransition feed PoseArms, while Follow and ShowForView work with the moveState of the frame
 * before.
 */
#include "game/fpskit/world/player_character.h"

#include "engine/animation/animation_controller.h"
#include "engine/core/log.h"
#include "engine/render/skinned_model.h"
#include "engine/scene/clock.h"
#include "game/common/show.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"

namespace bw {
namespace {

// Not zero, since a zero scale gives a matrix that has no inverse.
constexpr float kShrunk = 0.0001f;
constexpr float kShiftRate = 7;

bool HasTrunk(Ref<AnimationController> figure) {
    if (figure && figure->bone(BoneRole::Head) && figure->bone(BoneRole::Chest) &&
        figure->bone(BoneRole::Spine)) {
        return true;
    }
    Log::Error(
        "<color=red>Player model avatar error:</color> Please check your player character setup and animator "
        "avatar reference.");
    return false;
}

void HangHidden(Ref<Object> model, Ref<Object> bone) {
    if (!model || !bone) return;
    model->AttachTo(*bone);
    model->SetActive(false);
}

}  // namespace

PlayerCharacter::PlayerCharacter() {
    SetStepOrder(KitOrder::FullBody);
}

WeaponBehavior& PlayerCharacter::weapon() const {
    return *FPSPlayerComponent->PlayerWeaponsComponent->CurrentWeaponBehaviorComponent;
}

void PlayerCharacter::OnStart() {
    CameraControl& camera = *CameraControl::Main();
    FPSPlayerComponent = camera.playerObj->Get<FPSPlayer>();
    FPSWalkerComponent = camera.playerObj->Get<FPSRigidBodyWalker>();
    camera.PlayerCharacterComponent = this;
    camera.PlayerCharacterObj = FPSWalkerComponent->PlayerCharacterObj = object();

    weaponModels = object().GetInTree<ThirdPersonWeapons>(Hidden::Include);
    weaponModels->object().SetActive(true);
    anim = object().GetInTree<AnimationController>();
    // Follow places the figure, so the clips must not move it as well.
    anim->rootMotion = false;
    // Without these bones headBone stays null, and OnLateFrame then leaves both figures as the
    // clips pose them.
    if (HasTrunk(anim)) {
        headBone = anim->bone(BoneRole::Head);
        chestBone = anim->bone(BoneRole::Chest);
        spineBone = anim->bone(BoneRole::Spine);
    }
    // Gathered before the copy is spawned beneath this object; otherwise ShowForView would switch
    // the copy's mesh along with the figure's.
    meshes_ = object().GetAllInTree<Drawable>(Hidden::Include);
    for (const MultiDimensionalWeapons& entry : weaponModels->thirdPersonWeaponModels) {
        std::erase(meshes_, entry.muzzleFlashRenderer);  // The weapon switches it.
    }
    MakeFirstPersonBody();
    HangWeapons();
}

void PlayerCharacter::MakeFirstPersonBody() {
    fpBodyObj = Spawn(fpBodyTemplate, object().position(), object().rotation(), object());
    fpBodyAnim = fpBodyObj->GetInTree<AnimationController>();
    SkinnedModel& skin = *fpBodyObj->GetInTree<SkinnedModel>();
    skin.castsShadow = false;
    if (alternateBodyMaterial) skin.material = *alternateBodyMaterial;
    HasTrunk(fpBodyAnim);
}

void PlayerCharacter::HangWeapons() {
    Object& list = weaponModels->object();
    if (const Ref<Object> hand = anim->bone(BoneRole::RightHand)) list.AttachTo(*hand);
    list.SetLocalPose({weaponModelParentPosition, FromEuler(weaponModelParentAngles)});

    int slot = 0;
    // Models and inventory slots are matched by index alone, so both lists must have the same
    // order.
    for (const MultiDimensionalWeapons& entry : weaponModels->thirdPersonWeaponModels) {
        WeaponBehavior& held = FPSPlayerComponent->PlayerWeaponsComponent->slot(slot++);
        held.PlayerModelAnim = anim;
        if (entry.weaponObject) {
            held.thirdPersonSmokePos = entry.muzzleSmokePos;
            held.TPmuzzleRenderer = entry.muzzleFlashRenderer;
            held.shellEjectPositionTP = entry.shellEjectPos;
            const Ref<AnimationController> action = entry.weaponObject->Get<AnimationController>();
            if (held.tpUseShotgunAnims) held.tpShotgunAnim = action;
            if (held.tpWeaponAnimType == WeaponOnBody::kPistolAnimType) held.tpPistolAnim = action;
            entry.weaponObject->SetActive(false);
        }
        if (entry.weaponObject2 && held.tpWeaponAnimType == WeaponOnBody::kBowAnimType) {
            held.tpBowAnim = entry.weaponObject2->Get<AnimationController>();
        }
        HangHidden(entry.weaponObject2, anim->bone(BoneRole::LeftHand));
        HangHidden(entry.weaponObjectBack, chestBone);
    }
}

void PlayerCharacter::SelectCurrentWeapon() {
    const PlayerWeapons& inventory = *FPSPlayerComponent->PlayerWeaponsComponent;
    lastWeapon = inventory.currentWeapon;
    int slot = 0;
    for (const MultiDimensionalWeapons& entry : weaponModels->thirdPersonWeaponModels) {
        Show({entry.weaponObject, entry.weaponObject2}, slot == lastWeapon);
        // With slots 1 and 2 owned and 2 in use, 1 shows on the back, 2 in the hands, and an
        // unowned 3 nowhere.
        Show(entry.weaponObjectBack, slot != lastWeapon && inventory.slot(slot).haveWeapon);
        ++slot;
    }
    SetOnBoth("WeaponType", static_cast<float>(inventory.slot(lastWeapon).tpWeaponAnimType));
}

void PlayerCharacter::ResetArms() {
    // lastShot_ is left alone, so TrackWeapon does not take the cancelled shot for a new one and
    // raise the arms again.
    fireTime = reloadStartTime = -16;
    SelectCurrentWeapon();
}

void PlayerCharacter::SetOnBoth(ParameterName name, float value) const {
    anim->Set(name, value);
    fpBodyAnim->Set(name, value);
}

void PlayerCharacter::OnFrame() {
    if (Clock::FrameTime() <= 0) return;
    Follow();
    ShowForView();
    PoseLegs();
    TrackWeapon();
    PoseArms();
}

void PlayerCharacter::Follow() {
    const Object& player = FPSWalkerComponent->object();
    const Vec3 soles = FPSWalkerComponent->feet() - player.position();
    const float elapsed = Clock::FrameTime();
    // The feet hang from the camera's tempLerpPos, so the figure moves with the view. The turn
    // closes 14 * 0.02 = 0.28 of the remaining angle in a frame of 20 ms.
    object().Place(FPSPlayerComponent->CameraControlComponent->tempLerpPos + soles,
                   Slerp(object().rotation(), player.rotation(), slerpSpeed * elapsed));
    turnLag_ = WrapAngle(player.euler().y - object().euler().y);
    modelForwardAmt = Lerp(modelForwardAmt, moveState == Sprinting ? modelForwardSprint : modelForward,
                           kShiftRate * elapsed);
    fpBodyObj->SetLocalPosition(kForward * modelForwardAmt);
}

// The test for belowView relies on the order of MoveState: the four values up to Airborne pass.
// tpModeState starts empty and so differs from either view, which makes the first frame set the
// meshes.
void PlayerCharacter::ShowForView() {
    const bool outside = FPSPlayerComponent->CameraControlComponent->thirdPersonActive;
    // Lying or swimming, the copy's trunk would be in the lens.
    const bool belowView = moveState <= Airborne && !proneTransition && !FPSWalkerComponent->climbing;
    fpBodyObj->GetInTree<SkinnedModel>()->SetEnabled(displayVisibleBody && !outside && belowView);
    if (std::exchange(tpModeState, outside) == outside) return;
    for (const Ref<Drawable>& mesh : meshes_) mesh->SetEnabled(outside);
}

void PlayerCharacter::OnLateFrame() {
    if (!headBone || Clock::FrameTime() <= 0) return;
    for (const BoneRole role : {BoneRole::Head, BoneRole::LeftUpperArm, BoneRole::RightUpperArm}) {
        if (const Ref<Object> bone = fpBodyAnim->bone(role)) bone->SetLocalScale(Vec3{kShrunk});
    }
    // About the figure's axes, since the clips twist the trunk to hold a gun.
    const auto bend = [this](Object& bone, Vec3 angles) {
        // Turning into the figure's frame and back makes an x angle a nod about its own sideways
        // axis, whichever way it faces.
        bone.SetRotation(object().rotation() * FromEuler(angles) * Inverse(object().rotation()) *
                         bone.rotation());
    };
    // From the bottom up, as each bone carries the next and a later turn of the spine would move a
    // chest already set.
    bend(*spineBone, spineAngles);
    bend(*chestBone, chestAngles);
    if (rotateHead && headRotation > 0) {
        bend(*headBone,
             kUp * (-angOffset * (FPSWalkerComponent->crouched ? headRotationCrouch : headRotation)));
    }
}

}  // namespace bw
