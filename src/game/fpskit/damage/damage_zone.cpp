/*
 * Hurts whoever stays in a trigger, and clears away bodies whose time is up. The player's hurts
 * are spaced by the clock, while a soldier's part is struck on every call.
 */
#include "game/fpskit/damage/damage_zone.h"

#include "engine/scene/clock.h"
#include "game/common/tags.h"
#include "game/fpskit/damage/location_damage.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/weapons/arrow_object.h"

namespace bw {

void DamageZone::OnStart() {
    FPSPlayerComponent = CameraControl::Main()->playerObj->Get<FPSPlayer>();
}

void DamageZone::OnTriggerStay(Collider& other) {
    Object& struck = other.object();
    if (struck.tag() == Tag::Player) {
        if (Clock::Now() <= damageTime) return;
        FPSPlayerComponent->ApplyDamage(damage, nullptr, false);
        // The earliest time of the next hurt: struck at 10 s with a delay of 1.75, he is spared
        // through 11.75 s.
        damageTime = Clock::Now() + delay;
    } else if (struck.layer() == KitLayer::Soldier) {
        if (const Ref<LocationDamage> part = struck.Get<LocationDamage>())
            part->ApplyDamage(NpcDamage, {}, object().position(), nullptr, false, false);
    }
}

void RemoveBody::OnStart() {
    startTime = Clock::Now();
}

void RemoveBody::OnPhysicsStep() {
    if (startTime + bodyStayTime >= Clock::Now()) return;
    // Detached first, so that it does not go with the body.
    if (GunPickup) GunPickup->SetParent(nullptr);
    ReleaseArrows(object());
    Destroy(object());
}

}  // namespace bw
