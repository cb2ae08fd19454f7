/*
 * Takes a rocket from launch to impact. The start pushes it once along the camera's view, and each
 * frame turns it to the aim point. Contacts and triggers then sort what was struck: most things
 * set off the blast in KillAtRange, while tanks, heavy guns and objective models are destroyed
 * directly. One rocket can report several hits, so exploded_, OnlyOnce, OnlyOnceSound and the
 * tank's own health bar keep effects from repeating.
 */
#include "game/player/explosives/rocket_launcher.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/level/objectives/model_destroy.h"
#include "game/level/objectives/objective_counters.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/player/effects/weapon_effects.h"
#include "game/player/explosives/ragdoll_enable.h"
#include "game/player/movement/player_control.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/player/weapons/noise.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_health.h"
#include "game/soldiers/sentries/turret.h"
#include "game/vehicles/destroy_tank.h"

namespace bw {
namespace {

using namespace EnemyKillBookkeeping;

const Vec3 kAimPoint{0.5f, 0.5f, 100};  ///< In the viewport.
constexpr float kLifeSeconds = 8;
constexpr float kLaunchForce = 2500;
constexpr float kKillRadius = 20;
constexpr float kBlastEarshot = 50;
constexpr float kHeavyGunEarshot = 60;
constexpr float kAlarmRange = 20;
constexpr float kSecondAlarmRange = 40;
constexpr float kSoundPause = 1;
constexpr int kHiddenChild = 2;

bool IsBlastWorthy(const Object& struck) {
    return struck.tag() != Tag::Tank && struck.layer() != Layer::PlayerSide &&
           struck.layer() != Layer::Default;
}

void LowerSecondCounter() {
    if (EnemyCount1::Instance && EnemyCount1::Instance->KillAllEnemies) EnemyCount1::Instance->CountOne();
}

/// Empties the tank's bar and counts it. False when it was empty: another of its parts has been hit already.
bool CountTank(const Object& tank) {
    // The bar doubles as the mark of a counted tank. If two parts are struck, the first finds it
    // above 0, empties it and counts; the second finds 0 and its caller returns. Nothing is
    // checked for null here, so the parent of a TankPart object must carry EnemyHealth.
    Image& bar = *tank.Get<EnemyHealth>()->HealthBar;
    if (bar.fill() <= 0) return false;
    bar.SetFill(0);
    LowerSecondCounter();
    if (EnemyTankCount::Instance) {
        --EnemyTankCount::TankCount;
        EnemyTankCount::Instance->UpdateTankCount();
    }
    return true;
}

void WreckTank(Object& tank) {
    tank.Get<DestroyTank>()->DestroyedTank();
    RemoveMinimapItems(tank, MinimapItems::MapElseRadar);
    // Last, because the steps above still work on the tank's object and its components.
    Destroy(tank);
}

}  // namespace

void RocketLauncher::OnStart() {
    Destroy(object(), kLifeSeconds);
    // A takedown's camera may have taken over since the pull of the trigger.
    const Ref<Camera> view = Camera::Main();
    Get<RigidBody>()->Push((view ? view->object() : object()).forward() * kLaunchForce);
    // Faces the aim point at once instead of waiting for the first frame.
    OnFrame();
}

void RocketLauncher::OnFrame() {
    if (const Ref<Camera> view = Camera::Main()) object().Face(view->FromViewport(kAimPoint));
}

// One contact has one outcome. A part tagged Tank gets past the first test because IsBlastWorthy
// turns that tag down.
void RocketLauncher::OnContactBegin(const Contact& contact) {
    Object& struck = contact.other.object();
    if (IsBlastWorthy(struck)) {
        Explode();
    } else if (struck.layer() == Layer::TankPart) {
        if (!CountTank(*struck.parent())) return;
        SoundEffectsHelper::Instance->RPGBlastEffect();
        WreckTank(*struck.parent());
    } else if (struck.tag() == Tag::Flak88 && OnlyOnce) {
        HitHeavyGun(struck);
    }
}

void RocketLauncher::OnTriggerEnter(Collider& other) {
    Object& struck = other.object();
    // No return follows, unlike the single choice in OnContactBegin: a heavy gun or an objective
    // model can set off the blast and then be destroyed by its own branch below.
    if (IsBlastWorthy(struck)) Explode();

    const bool heavyGun = struck.tag() == Tag::Flak88;
    if (heavyGun && OnlyOnce) {
        RemoveMinimapItems(struck, MinimapItems::MapElseRadar);
        HitHeavyGun(struck);
    }
    if (!heavyGun && struck.layer() == Layer::TankPart) {
        if (!CountTank(*struck.parent())) return;
        PlayTankExplosion();
        WreckTank(*struck.parent());
    } else if (struck.layer() == Layer::ObjectiveModel) {
        if (const Ref<ModelDestroy> model = struck.Get<ModelDestroy>()) model->DestroyModel();
        PlayTankExplosion();
    }
}

void RocketLauncher::Explode() {
    PlaySound();
    KillAtRange(object());
}

void RocketLauncher::PlaySound() {
    // The exchange reads and clears the flag in one step, so further calls stay silent until
    // BoolTrue sets it again.
    if (std::exchange(OnlyOnceSound, false)) SoundEffectsHelper::Instance->RPGBlastEffect();
}

void RocketLauncher::PlayTankExplosion() {
    Get<SoundSource>()->PlayOnce(TankExplosion);
}

// Both callers test OnlyOnce first, and it is cleared here, so a contact and a trigger on the same
// gun lower the counter once. The alarm spreads from the rocket's position, not the gun's.
void RocketLauncher::HitHeavyGun(Object& gun) {
    LowerSecondCounter();
    gun.Get<DestroyTank>()->DestroyedTank();
    DestroyComponent(gun.GetInTree<Turret>(Hidden::Include));
    SoundEffectsHelper::Instance->RPGBlastEffect();
    AlarmSoldiersAround(object().position(), kHeavyGunEarshot, kAlarmRange);
    Destroy(object());
    OnlyOnce = false;
}

void RocketLauncher::KillAtRange(const Object& col) {
    // Set before any of the work, so that a second hit reported for the same rocket cannot repeat
    // the kills.
    if (std::exchange(exploded_, true)) return;
    // Comes before the kills, so soldiers about to die are still among those alarmed.
    SoundForAlertingOtherEnemies();
    WeaponEffects::Instance->ExplosionEffect(col.position());
    for (const Ref<Collider>& collider : Physics::InSphere(col.position(), kKillRadius)) {
        if (const Ref<CharacterStats> victim = LivingSoldier(collider->object())) Kill(*victim);
        if (const Ref<RagdollEnable> gunner = collider->Get<RagdollEnable>()) KillGunner(*gunner);
    }
    Destroy(object());
    Schedule(&RocketLauncher::BoolTrue, kSoundPause);
}

void RocketLauncher::SoundForAlertingOtherEnemies() {
    // Everything within 50 m on any layer is looked at. An object with a CharacterStats is
    // alarmed; failing that, a turret is given the player as its target, provided a PlayerControl
    // exists.
    for (const Ref<Collider>& collider :
         Physics::InSphere(object().position(), kBlastEarshot, LayerMask::All())) {
        if (collider->Get<CharacterStats>()) {
            AlarmStep(collider->object(), kAlarmRange);
        } else if (const Ref<Turret> turret = collider->Get<Turret>(); turret && PlayerControl::Instance) {
            turret->target = PlayerControl::Instance->object();
        }
    }
}

// Shares most steps with the planted bomb's kill, but also hides one child, raises a second alarm
// with twice the range and calls SendAfter with the player's record.
void RocketLauncher::Kill(CharacterStats& victim) {
    Object& soldier = victim.object();
    AutoAimStepIfLocked(soldier);
    // Index 2 needs at least three children; a soldier with two or fewer skips this step.
    if (soldier.childCount() > kHiddenChild) soldier.child(kHiddenChild).SetActive(false);
    RemoveFromDogSigth(soldier);
    AlarmStep(soldier, kAlarmRange);
    HealthStep(victim, -1);
    MinimapStep(soldier, MinimapItems::MapElseRadar);
    ObjectiveStep(victim);
    CounterStep(victim);
    AlarmStep(soldier, kSecondAlarmRange);
    SendAfter(victim, PlayerRecord());
    RegistryStep(victim);
    DeathStep(victim);
}

void RocketLauncher::RemoveFromDogSigth(const Object& obj) {
    // The record is dereferenced unchecked, so the object must have one. Kill passes the victim's
    // own object, which does.
    ForgetStep(*obj.Get<CharacterStats>(), Forget::Dog);
}

}  // namespace bw
