// What a soldier's bullet does.

#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/common/player_hurt.h"
#include "game/common/show.h"
#include "game/common/tags.h"
#include "game/player/animation/ik_control_s.h"
#include "game/player/hud/pain_direction_indicator.h"
#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"
#include "game/soldiers/behaviours/attack_behavior.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/player_or_gunner.h"

namespace bw {
namespace {

// The muzzle is approximated as this far above the soldier's own position, not read from his
// weapon.
constexpr float kMuzzleHeight = 1.1f;
constexpr float kBulletRange = 50;
constexpr int kObstaclesPierced = 5;
constexpr int kShotsPerTrueShot = 10;
// Both damages are amounts of bar fill. From a fill of 1, 33 hits at 0.03 leave about 0.01 and the
// 34th takes the bar below 0.
constexpr float kPlayerDamage = 0.03f;
constexpr float kGunnerDamage = 0.001f;
constexpr float kBloodSeconds = 0.3f;

// Offsets each axis by up to baseOffset either way, and a roll of 9 discards the offset so that
// the bullet goes exactly to the aim point.
Vec3 DrawSpread() {
    const float reach = AttackBehavior::baseOffset;
    Rng& rng = Random();
    const Vec3 spread{rng.Float(-reach, reach), rng.Float(-reach, reach), rng.Float(-reach, reach)};
    return rng.Int(0, kShotsPerTrueShot) == kShotsPerTrueShot - 1 ? Vec3{0} : spread;
}

// The PlayerControl overlay wins when both exist; with neither instance present the result is
// null.
Ref<Object> BloodOverlay() {
    if (PlayerControl::Instance) return PlayerControl::Instance->BloodEffect;
    return IKControlS::Instance ? IKControlS::Instance->BloodEffect : nullptr;
}

void DieIfSpent(PlayerHealth& health) {
    if (health.HealthBar->fill() <= 0) health.Died();
}

}  // namespace

// Aims at the last known position, so a target who has moved since can be missed. Hits are handled
// in the order the cast returns them. One without a CharacterStats above it, or named DogSight,
// uses up one of five obstacles; another soldier neither uses one up nor stops the bullet. After
// five obstacles a sixth hit is not handled, even if it is the player.
void AttackBehavior::BulletHit() {
    const Vec3 origin = object().position() + kUp * kMuzzleHeight;
    const Vec3 goal = enAI_main->lastKnownPosition + kUp + DrawSpread();

    int budget = kObstaclesPierced;
    for (const Hit& hit : Physics::CastRayThrough({origin, goal - origin}, kBulletRange, LayerMask::All())) {
        if (budget == 0) break;
        const Object& struck = *hit.object;
        const Ref<CharacterStats> owner = struck.GetUpward<CharacterStats>();
        if (struck.name() == "DogSight" || !owner) {
            --budget;
        } else if (owner->object().tag() == Tag::Player) {
            HitPlayer(owner->object());
            // Ends the loop at the next hit, so a second collider of the player cannot hurt him
            // twice with one bullet.
            budget = 0;
        }
        // Tested apart from the owner, so this object is wounded even when it has just used up the
        // last of the budget.
        if (struck.name() == "Soldie (2)") {
            Wound(*struck.Get<PlayerHealth>(), kGunnerDamage);
            DieIfSpent(*struck.Get<PlayerHealth>());
        }
    }
}

void AttackBehavior::HitPlayer(const Object& player) {
    const Ref<PlayerHealth> health = player.Get<PlayerHealth>();
    if (!health) return;
    // Being hidden spares him the wound but not the check below, so a bar that is already empty
    // still kills him.
    if (!PlayerOrGunner::IsHiddenFrom(object())) Wound(*health, kPlayerDamage);
    DieIfSpent(*health);
}

void AttackBehavior::Wound(PlayerHealth& health, float damage) {
    health.HealthBar->SetFill(health.HealthBar->fill() - damage);
    PlayerHurt::Tell({object(), object().position(), health.object().position()});
    if (PainDirectionIndicator::Instance) PainDirectionIndicator::Instance->PointArrow(object());
    // A hide still pending from the last wound would cut the new overlay short. With hits at 0 and
    // 0.2 seconds it now goes at 0.5, not at 0.3.
    Cancel(&AttackBehavior::DisableBloodEffect);
    BloodEffect();
}

bool AttackBehavior::CheckingEnemyShootingFromFrontOrNot() const {
    return PlayerOrGunner::HasHisBackTo(object());
}

void AttackBehavior::BloodEffect() {
    Show(BloodOverlay(), true);
    Schedule(&AttackBehavior::DisableBloodEffect, kBloodSeconds);
}

void AttackBehavior::DisableBloodEffect() {
    Show(BloodOverlay(), false);
}

}  // namespace bw
