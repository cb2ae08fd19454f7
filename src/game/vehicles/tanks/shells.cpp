/*
 * Settles the one hit of a tank's shell. Shell takes the first trigger or contact, lets the
 * derived class do the damage, and picks the explosion's sound by its answer. ShellScript wrecks
 * enemy tanks and objective models. EnemyShellScript drains the player's health bar, reports where
 * the shot came from and shows the blood effect for a moment.
 */
#include "game/vehicles/tanks/shells.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/contact.h"
#include "engine/physics/shapes.h"
#include "engine/ui/image.h"
#include "game/common/layers.h"
#include "game/common/player_hurt.h"
#include "game/common/show.h"
#include "game/common/tags.h"
#include "game/level/objectives/model_destroy.h"
#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"
#include "game/soldiers/enemy_health.h"
#include "game/vehicles/destroy_tank.h"
#include "game/vehicles/enemy_tank_kill.h"

namespace bw {
namespace {

constexpr float kDirectHit = 0.5f;
constexpr float kStrayTriggerHit = 0.2f;
constexpr float kGlancingHit = 0.03f;
constexpr float kBloodSeconds = 0.3f;

}  // namespace

void Shell::OnTriggerEnter(Collider& other) {
    // The flag is set before the hit is handled and is shared with OnContactBegin, so a shell that
    // touches several colliders at once counts only the first.
    if (!std::exchange(spent_, true)) Explode(EnterTrigger(other.object()));
}

void Shell::OnContactBegin(const Contact& contact) {
    if (!std::exchange(spent_, true)) Explode(Collide(contact.otherObject()));
}

void Shell::Explode(bool onTarget) {
    Get<SoundSource>()->PlayOnce(onTarget ? TankExplosion : ShellExplosion);
    Spawn(ExplosionParticle, object().position(), object().rotation());
    // Only the collider is switched off. The object stays, since its own source plays the sound
    // and its own timer hides the blood effect.
    Get<BoxShape>()->SetEnabled(false);
}

bool ShellScript::EnterTrigger(Object& struck) {
    const Ref<Object> tank = struck.layer() == Layer::TankPart ? EnemyTankOf(struck) : nullptr;
    if (tank) KillEnemyTank(*tank);
    const Ref<ModelDestroy> model =
        struck.layer() == Layer::ObjectiveModel ? struck.Get<ModelDestroy>() : nullptr;
    if (model) model->DestroyModel();
    // A tank part counts as a target even when no enemy tank is found for it.
    return model || struck.layer() == Layer::TankPart;
}

/// The first solid hit empties the tank's health, and the second takes it away without a wreck.
bool ShellScript::Collide(Object& struck) {
    const Ref<Object> tank = struck.layer() == Layer::TankPart ? EnemyTankOf(struck) : nullptr;
    const Ref<EnemyHealth> health = tank ? tank->Get<EnemyHealth>() : nullptr;
    if (!health) return false;
    // Comparing with exactly 0 works because the first hit stores exactly 0 below. That first hit
    // returns false, so it sounds like a miss.
    if (health->HealthBar->fill() == 0) return KillEnemyTank(*tank, false);
    health->HealthBar->SetFill(0);
    return false;
}

bool EnemyShellScript::EnterTrigger(Object& struck) {
    const bool onOurSide = struck.layer() == Layer::PlayerSide;
    // Three cases: the player's own object on his side costs 0.5, anything else on that side costs
    // nothing, and a trigger off that side costs 0.2.
    if (!onOurSide || struck.tag() == Tag::Player) HurtPlayer(onOurSide ? kDirectHit : kStrayTriggerHit);
    return onOurSide;
}

bool EnemyShellScript::Collide(Object& struck) {
    if (struck.layer() != Layer::PlayerSide) return false;
    if (struck.tag() == Tag::Player) HurtPlayer(kGlancingHit);
    return true;
}

void EnemyShellScript::HurtPlayer(float damage) {
    if (!PlayerControl::Instance) return;
    PlayerHealth& health = *PlayerControl::Instance->Get<PlayerHealth>();
    health.HealthBar->SetFill(health.HealthBar->fill() - damage);
    PlayerHurt::Tell({firedBy, firedFrom, health.object().position()});
    BloodEffect();
    // The fill is read back after the loss, so two direct hits end a full bar: 1, 0.5, 0. Died
    // comes last, after the report and the blood effect have used the player.
    if (health.HealthBar->fill() <= 0) health.Died();
}

void EnemyShellScript::BloodEffect() {
    // Drops the earlier timer, so a repeated call shows the effect for 0.3 s from the latest one.
    Cancel(&EnemyShellScript::DisableBloodEffect);
    Show(PlayerControl::Instance->BloodEffect, true);
    Schedule(&EnemyShellScript::DisableBloodEffect, kBloodSeconds);
}

void EnemyShellScript::DisableBloodEffect() {
    // The player may have gone since the effect was shown.
    if (PlayerControl::Instance) Show(PlayerControl::Instance->BloodEffect, false);
}

void EnemyShellScript::OnDestroyed() {
    // The timer ends with the shell, so a shell destroyed within the 0.3 s must hide the effect
    // now, or it would stay on the screen.
    if (IsScheduled(&EnemyShellScript::DisableBloodEffect)) DisableBloodEffect();
}

}  // namespace bw
