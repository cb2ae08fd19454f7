/*
 * Casts a ray from the view to find what the player can take, stab or command. UpdateUseButton
 * notes the press, and the frame then runs CastUseRay if his hands are free or CastOrderRay if
 * they are busy. The short ray keeps its hit for the next press and for PickUpSighted, while the
 * long one sends followers to a spot. Both give orders only while pickUpBtnState is set, and an
 * order or a pickup on sight clears it.
 */
#include "engine/scene/clock.h"
#include "game/common/show.h"
#include "game/common/tags.h"
#include "game/fpskit/damage/character_damage.h"
#include "game/fpskit/damage/location_damage.h"
#include "game/fpskit/npcs/air.h"
#include "game/fpskit/npcs/npc_registry.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"

namespace bw {
namespace {

constexpr float kSettleAfterSprint = 0.4f;
constexpr float kOrderInterval = 0.5f, kOrderReach = 500;
constexpr float kLongAgo = -8;
constexpr int kFriendlyFaction = 1;
constexpr int kPickUpPictures = 4;

Ref<AIR> SoldierOf(const Object& part) {
    if (part.layer() != KitLayer::Soldier) return nullptr;
    // The ray may strike the soldier himself or a limb, which leads to him through its
    // LocationDamage.
    if (const Ref<AIR> own = part.Get<AIR>()) return own;
    const Ref<LocationDamage> limb = part.Get<LocationDamage>();
    return limb ? limb->AIComponent : nullptr;
}

bool IsAlive(const AIR& soldier) {
    const Ref<CharacterDamage> health = soldier.Get<CharacterDamage>();
    // A soldier without a CharacterDamage counts as dead.
    return health && health->hitPoints > 0;
}

}  // namespace

void FPSPlayer::UpdateUseButton() {
    const bool down = InputComponent->useHold;
    if (std::exchange(useState, down) != down) {
        (down ? usePressTime : useReleaseTime) = Clock::Now();
        // The hit still comes from an earlier frame, as this runs before the new ray is cast.
        if (down) objToPickup = hit ? hit->collider : nullptr;
    }
    if (!down) pressButtonUpState = false;
}

bool FPSPlayer::handsBusy() const {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    // Moving sideways alone leaves the hands free, for just inputY is looked at.
    return IronsightsComponent->reloading ||
           Clock::Now() < weapon.reloadLastStartTime + weapon.reloadLastTime ||
           PlayerWeaponsComponent->switching || walker.holdingObject ||
           (walker.canRun && walker.inputY != 0) || Clock::Now() < walker.sprintStopTime + kSettleAfterSprint;
}

Ray FPSPlayer::UseRay() const {
    const CameraControl& camera = *CameraControlComponent;
    if (!camera.thirdPersonActive)
        return {mainCamTransform->position(), WeaponBehaviorComponent->weaponLookDirection};
    const Vec3 forward = mainCamTransform->forward();
    // Starts beyond the player instead of at the camera behind him: with a camera distance of 3,
    // the ray begins 3.5 ahead of the camera.
    return {mainCamTransform->position() + forward * (camera.zoomDistance + camera.currentDistance + 0.5f),
            forward};
}

void FPSPlayer::CastUseRay() {
    hit = Physics::CastRay(UseRay(), reachDistance + FPSWalkerComponent->playerHeightMod, rayMask);
    const Ref<AIR> soldier = hit ? SoldierOf(*hit->object) : nullptr;
    canBackstab = WeaponBehaviorComponent->meleeSwingDelay > 0 && soldier && soldier->playerIsBehind &&
                  IsAlive(*soldier);

    const bool usable = hit && hit->object->tag() == Tag::Usable;
    Show(WeaponPickUpObj, usable);
    if (!hit) objToPickup = nullptr;
    if (usable) TakeOnSight(*hit->object);

    if (!soldier || soldier->factionNum != kFriendlyFaction || !soldier->followOnUse || !soldier->enabled())
        return;
    AIComponent = soldier;
    if (pickUpBtnState && InputComponent->useHold) {
        soldier->CommandNPC();
        pickUpBtnState = false;
        FPSWalkerComponent->cancelSprint = true;
    }
}

void FPSPlayer::TakeOnSight(Object& item) {
    // The struck object itself must carry a Usable that is taken on sight. Once it does, those on
    // its parents are worked too, right up to the top.
    const Ref<Usable> own = item.Get<Usable>();
    if (!own || !own->takenOnSight()) return;
    for (Ref<Object> holder = item; holder; holder = holder->parent()) {
        for (const Ref<Usable>& usable : holder->GetAll<Usable>()) {
            usable->PickUpItem(object());
            usable->ActivateObject();
        }
    }
    pickUpBtnState = false;
    FPSWalkerComponent->cancelSprint = true;
    usePressTime = kLongAgo;
    objToPickup = nullptr;
}

void FPSPlayer::PickUpSighted() {
    // The hit is kept between rays, so its object may have gone by the time the button calls this.
    if (!hit || !hit->object || hit->object->tag() != Tag::Usable) return;
    if (const Ref<Usable> item = hit->object->GetUpward<Usable>()) item->PickUpItem(object());
}

void FPSPlayer::CastOrderRay() {
    Show(WeaponPickUpObj, false);
    canBackstab = false;
    if (!pickUpBtnState || !InputComponent->useHold || Clock::Now() < moveCommandedTime + kOrderInterval)
        return;
    const std::optional<Hit> ground = Physics::CastRay(UseRay(), kOrderReach, rayMask);
    // The first thing struck decides. If it is on neither layer, no order is given and no time is
    // stamped, so a held button tries again next frame.
    if (!ground || !LayerMask::Of({KitLayer::World, KitLayer::Props}).Has(ground->object->layer())) return;
    NPCRegistryComponent->MoveFolowingNpcs(ground->point);
    moveCommandedTime = Clock::Now();
    pickUpBtnState = false;
}

void FPSPlayer::ShowPickUpPicture(int button, int picture) {
    // Picture 2 shows child 2 and hides 0, 1 and 3, so the button must have four children.
    for (int i = 0; i < kPickUpPictures; ++i) WeaponPickUpObj->child(button).child(i).SetActive(i == picture);
}

}  // namespace bw
