#pragma once

#include "engine/scene/object.h"

namespace bw {

class FPSPlayer;

/// A trigger that hurts the first-person player now and then while he stands in it, and the kit's soldiers
/// at every physics step.
class DamageZone final : public Component {
public:
    float damage = 1;     ///< To the player, each time.
    float NpcDamage = 0;  ///< To a soldier's body part, each physics step.
    float delay = 1.75f;  ///< Seconds between hurts of the player.
    float damageTime = 0;

private:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;

    Ref<FPSPlayer> FPSPlayerComponent;
};

/// Takes a dead body away once it has lain long enough. Death enables it.
class RemoveBody final : public Component {
public:
    float bodyStayTime = 15;
    Ref<Object> GunPickup;  ///< Left lying where it is.

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    float startTime = 0;
};

}  // namespace bw
