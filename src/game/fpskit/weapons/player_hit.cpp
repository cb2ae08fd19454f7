/*
 * Routes a hit by the layer of the struck object to the damage receivers found on it. Each helper
 * answers whether a receiver was there to take the damage, and that answer alone decides whether
 * the hit time is updated. Objects on other layers are ignored.
 */
#include "game/fpskit/weapons/player_hit.h"

#include "game/fpskit/damage/apple_fall.h"
#include "game/fpskit/damage/breakable_object.h"
#include "game/fpskit/damage/character_damage.h"
#include "game/fpskit/damage/explosive_object.h"
#include "game/fpskit/damage/location_damage.h"
#include "game/fpskit/damage/mine_explosion.h"
#include "game/fpskit/npcs/air.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/kit_layers.h"

namespace bw {
namespace {

constexpr int kGlassLayer = 1;

template <class Receiver>
bool Damage(const Object& prop, float damage) {
    // The result tells that a receiver exists, not that the damage changed anything.
    const Ref<Receiver> receiver = prop.Get<Receiver>();
    if (receiver) receiver->ApplyDamage(damage);
    return static_cast<bool>(receiver);
}

bool DamageProp(const Object& prop, float damage, HitBy by) {
    const bool fell = Damage<AppleFall>(prop, damage);
    if (fell && by == HitBy::Arrow) return true;
    // The chain stops at the first receiver found, so a prop with two of these passes damage to
    // one. `fell` comes last so that fruit with no other receiver still counts as hit.
    return Damage<BreakableObject>(prop, damage) || Damage<ExplosiveObject>(prop, damage) ||
           Damage<MineExplosion>(prop, damage) || fell;
}

bool DamageSoldier(const Object& soldier, float damage, Vec3 direction, Object& attacker) {
    const Vec3 eye = FPSPlayer::Instance->mainCamTransform->position();
    const auto awake = [](Ref<AIR> brain) { return brain && brain->enabled(); };
    bool hurt = false;
    // The two receivers are tested separately, each needing an enabled brain: the body looks for
    // one on the same object, the part through its AIComponent. An object with both passes the
    // damage to both.
    if (const Ref<CharacterDamage> body = soldier.Get<CharacterDamage>(); body && awake(soldier.Get<AIR>())) {
        body->ApplyDamage(damage, direction, eye, attacker, true, false, nullptr, 0);
        hurt = true;
    }
    if (const Ref<LocationDamage> part = soldier.Get<LocationDamage>(); part && awake(part->AIComponent)) {
        part->ApplyDamage(damage, direction, eye, attacker, true, false);
        hurt = true;
    }
    return hurt;
}

}  // namespace

void DealPlayerHit(Object& struck, float damage, Vec3 direction, Object& attacker, HitBy by) {
    const int layer = struck.layer();
    const bool taken = (layer == KitLayer::Soldier && DamageSoldier(struck, damage, direction, attacker)) ||
                       (layer == kGlassLayer && Damage<BreakableObject>(struck, damage)) ||
                       (layer == KitLayer::Props && DamageProp(struck, damage, by));
    if (taken) FPSPlayer::Instance->UpdateHitTime();
}

}  // namespace bw
