/*
 * Keeps track of the slot in the player's hands and handles changing, cycling, dropping and
 * throwing away weapons. OnStart turns stored choices into slots, links the rig and numbers the
 * slots before selecting the first. Each frame, one-shot requests are served first, then input if
 * takesInput allows it, and last the flags that depend on time. Dropping and selecting share
 * dropWeapon, deadDropped and totalWeapons, so their order within the frame matters.
 */
#include "game/fpskit/weapons/player_weapons.h"

#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/preferences.h"
#include "engine/render/drawable.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/common/preference_keys.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/weapon_behavior.h"

namespace bw {
namespace {

// The slots of the shop's choices, which count from 1.
constexpr std::array kPrimarySlots{4, 5, 7, 6, 11, 8, 9, 10, 12, 13, 14, 15};
constexpr std::array kSidearmSlots{1, 2, 3};

// The position in this table is the slot number, so the holster key selects slot 0.
constexpr std::array kSlotKeys{&InputControl::holsterPress,     &InputControl::selectWeap1Press,
                               &InputControl::selectWeap2Press, &InputControl::selectWeap3Press,
                               &InputControl::selectWeap4Press, &InputControl::selectWeap5Press,
                               &InputControl::selectWeap6Press, &InputControl::selectWeap7Press,
                               &InputControl::selectWeap8Press, &InputControl::selectWeap9Press};

constexpr float kSwitchSeconds = 0.87f, kSprintSwitchSeconds = 0.44f, kGrenadeDisplaySeconds = 2;
constexpr float kDropSpin = 7;

int StoredSlot(std::string_view key, std::span<const int> slots, int fallback) {
    const int choice = Preferences::ReadInt(key);
    // For a primary weapon, choice 5 gives slot 11, while 0 or 13 lies outside the twelve entries
    // and gives the fallback.
    return choice >= 1 && choice <= std::ssize(slots) ? slots[choice - 1] : fallback;
}

}  // namespace

WeaponBehavior& PlayerWeapons::slot(int index) const {
    return *weaponOrder.at(index)->Get<WeaponBehavior>();
}

void PlayerWeapons::OnStart() {
    Instance = this;
    firstWeapon = StoredSlot(Pref::WeaponSelectedIndex, kPrimarySlots, firstWeapon);
    secondWeapon = StoredSlot(Pref::SWeaponSelectedIndex, kSidearmSlots, secondWeapon);
    slot(firstWeapon).haveWeapon = slot(secondWeapon).haveWeapon = true;
    LinkRig();

    // Numbering comes before the grenade's weaponNumber is read below, so that a grenade among
    // these slots already has its number.
    for (int index = 0; index < slotCount(); ++index) slot(index).weaponNumber = index;
    CurrentWeaponBehaviorComponent = slot(firstWeapon);
    GrenadeWeaponBehaviorComponent = grenadeOrder.at(0)->Get<WeaponBehavior>();
    grenadeWeapon = GrenadeWeaponBehaviorComponent->weaponNumber;
    Select(firstWeapon);
    // The backup neither can be dropped on request nor counts toward the total, so the count is
    // taken after this.
    slot(backupWeapon).droppable = slot(backupWeapon).addsToTotalWeaps = false;
    UpdateTotalWeapons();
}

void PlayerWeapons::LinkRig() {
    CameraControlComponent = CameraControl::Main();
    playerObj = CameraControlComponent->playerObj;
    InputComponent = playerObj->Get<InputControl>();
    FPSWalkerComponent = playerObj->Get<FPSRigidBodyWalker>();
    FPSPlayerComponent = playerObj->Get<FPSPlayer>();
    IronsightsComponent = playerObj->Get<Ironsights>();
    weaponBehaviors = object().GetAllInTree<WeaponBehavior>(Hidden::Include);
    // The second SoundSource on this object is the weapon's, so the object must carry at least
    // two, in this order.
    weaponSound_ = object().GetAll<SoundSource>().at(1);
    aSource = playerObj->Add<SoundSource>();
}

void PlayerWeapons::UpdateTotalWeapons() {
    totalWeapons = 0;
    // Slot 0 is left out, so empty hands never count as a weapon.
    for (int index = 1; index < slotCount(); ++index)
        totalWeapons += slot(index).haveWeapon && slot(index).addsToTotalWeaps;
}

void PlayerWeapons::GiveAllWeaponsAndAmmo() {
    for (const Ref<WeaponBehavior>& weapon : weaponBehaviors) {
        weapon->haveWeapon = true;
        weapon->ammo = weapon->maxAmmo;
    }
    UpdateTotalWeapons();
}

void PlayerWeapons::OnFrame() {
    // The exchange clears the request as it is read, so one toggle resets the pose once.
    if (std::exchange(cameraToggleState, false)) ResetPose();
    if (grenadeThrownState) {
        EndOffhandThrow();
        Select(prevWepToGrenIndex, false, true);
    }
    if (takesInput()) {
        HandleGrenadeKeys();
        HandleDropping();
        HandleSelection();
    }
    // This is worked out after the input, so takesInput saw the previous frame's value. A
    // switchTime of 10 keeps it true until 10.87.
    switching = Clock::Now() < switchTime + kSwitchSeconds;
    sprintSwitching = Clock::Now() < sprintSwitchTime + kSprintSwitchSeconds;
    if (Clock::Now() >= grenDisplayTime + kGrenadeDisplaySeconds) displayingGrenade = false;
    HoldSoundWhilePaused();
}

void PlayerWeapons::OnLateFrame() {
    object().SetPosition(CameraControlComponent->object().position());
}

void PlayerWeapons::ResetPose() {
    WeaponBehavior& weapon = *CurrentWeaponBehaviorComponent;
    weapon.AnimatorComponent->Trigger("IdleForward");
    weapon.gunAnglesTarget = CameraControlComponent->CameraAnglesAnim = {};
    if (weapon.bulletsToReload <= 1 && currentWeapon != 0) weapon.WeaponAnimatorComponent->Trigger("Neutral");
    weapon.CameraAnimatorComponent->speed = 1;
    weapon.CameraAnimatorComponent->Trigger("CamIdle");
}

bool PlayerWeapons::takesInput() const {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    // A player without hit points does not count as firing, so dying in the middle of a shot does
    // not hold up the drop in HandleDropping.
    const bool firing = CurrentWeaponBehaviorComponent->shooting && FPSPlayerComponent->hitPoints >= 1;
    return Clock::SceneTime() > 2 && Clock::Scale() > 0 && (walker.grounded || !walker.sprintActive) &&
           !switching && !InputComponent->toggleCameraHold && !firing && !walker.holdingObject;
}

void PlayerWeapons::HandleDropping() {
    WeaponBehavior& weapon = *CurrentWeaponBehaviorComponent;
    const bool asked = InputComponent->dropPress || InputComponent->xboxDpadDownPress;
    const bool handsFree = !sprintSwitching && !pullGrenadeState && !FPSWalkerComponent->sprintActive;
    if (asked && handsFree && currentWeapon != 0 && weapon.droppable && !weapon.dropWillDupe)
        DropWeapon(currentWeapon);

    // While the player lives, the exchange is not reached. The first frame after death sets
    // deadDropped and goes on; later frames find it set and return. It must be set before
    // DropWeapon, which reads it.
    if (FPSPlayerComponent->hitPoints >= 1 || std::exchange(deadDropped, true)) return;
    weapon.droppable = true;
    if (weapon.FPmuzzleRenderer) weapon.FPmuzzleRenderer->SetEnabled(false);
    DropWeapon(currentWeapon);
}

void PlayerWeapons::HandleSelection() {
    const InputControl& input = *InputComponent;
    // While the camera is rotating, the wheel does not change weapons.
    const float wheel = CameraControlComponent->rotating ? 0 : input.mouseWheel;
    if (wheel < 0 || input.selectPrevPress || input.xboxDpadLeftPress) {
        Cycle(-1);
    } else if (wheel > 0 || input.selectNextPress || input.xboxDpadRightPress ||
               (dropWeapon && totalWeapons != 0)) {
        Cycle(1);
    }
    // The smaller of the two counts keeps the keys within the slots that exist.
    for (int index = 0; index < std::min<int>(kSlotKeys.size(), slotCount()); ++index) {
        if (input.*kSlotKeys[index] && index != currentWeapon) Select(index);
    }
}

void PlayerWeapons::Cycle(int step) {
    for (int distance = 1; distance < slotCount(); ++distance) {
        // Adding the count keeps the sum from going negative: from slot 1 of 10, three steps back
        // give (1 - 3 + 10) % 10 = 8. The distance stops short of a full round, so the present
        // slot is not chosen again.
        const int index = (currentWeapon + step * distance + slotCount()) % slotCount();
        // After a drop, a forward search skips the backup in favour of the other weapons still
        // owned.
        const bool passedOver = step > 0 && dropWeapon && index == backupWeapon;
        if (!slot(index).haveWeapon || !slot(index).cycleSelect || passedOver) continue;
        Select(index);
        return;
    }
}

void PlayerWeapons::HoldSoundWhilePaused() {
    if (Clock::Scale() > 0) {
        // audioPaused records that the pause was made here, so a sound that was not playing when
        // time stopped is not resumed.
        if (std::exchange(audioPaused, false)) weaponSound_->Resume();
    } else if (weaponSound_->playing()) {
        weaponSound_->Pause();
        audioPaused = true;
    }
}

void PlayerWeapons::DropWeapon(int weapon) {
    // Clearing the flag while testing it makes a second drop of the same slot do nothing.
    if (!std::exchange(slot(weapon).haveWeapon, false)) return;
    weaponSound_->Stop();
    const bool holdsCounted = currentWeapon != 0 && currentWeapon != backupWeapon;
    if (holdsCounted || (currentWeapon != 0 && deadDropped)) dropWeapon = true;
    // The total has to be taken after the flag is cleared, because the choice below depends on it.
    UpdateTotalWeapons();
    ThrowAway(slot(weapon));

    // With counted weapons left, a living player gets no new weapon here; dropWeapon makes
    // HandleSelection, which runs next in the frame, cycle to one. When none is left, the backup
    // is taken if owned, and otherwise slot 0.
    if (deadDropped) {
        Select(0);
    } else if (totalWeapons == 0 && holdsCounted) {
        Select(slot(backupWeapon).haveWeapon && FPSPlayerComponent->hitPoints > 1 ? backupWeapon : 0);
    }
}

void PlayerWeapons::ThrowAway(const WeaponBehavior& weapon) const {
    if (!weapon.weaponDropObj) return;
    const float advance = FPSWalkerComponent->inputY;
    // A living player throws with 8 when moving forward, 4 when still and 2 when backing away, so
    // the weapon lands ahead of a runner. After death it is 4 or 2.
    const float force = deadDropped ? (advance > 0 ? 4 : 2) : advance > 0 ? 8 : advance < 0 ? 2 : 4;
    const Object& camera = CameraControlComponent->object();
    const Vec3 from = CameraControlComponent->thirdPersonActive ? playerObj->position() : camera.position();

    RigidBody& body =
        *Spawn(weapon.weaponDropObj, from + (playerObj->forward() - kUp) * 0.25f, camera.rotation())
             .Get<RigidBody>();
    body.Push(playerObj->forward() * force, PushMode::Impulse);
    // Each axis draws its own direction, so the weapon can tumble in four ways.
    for (const Vec3& axis : {kUp, kRight})
        body.TwistLocally(axis * (Random().Chance(0.5f) ? kDropSpin : -kDropSpin), PushMode::Impulse);
}

}  // namespace bw
