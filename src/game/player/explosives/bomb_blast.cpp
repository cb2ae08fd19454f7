/*
 * Carries out a planted bomb's explosion in two sweeps round its position: a wide one that kills
 * living soldiers and a narrow one that wrecks what it finds according to its components. Then it
 * switches the bomb off, opens the next objective point and shows the effect. The caller's
 * BombKillSteps reach only the kills of the wide sweep.
 */
#include "game/player/explosives/bomb_blast.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "game/common/tags.h"
#include "game/level/objectives/model_destroy.h"
#include "game/level/objectives/objective_counters.h"
#include "game/level/objectives/point_collision.h"
#include "game/player/effects/weapon_effects.h"
#include "game/player/explosives/ragdoll_enable.h"
#include "game/player/player_health.h"
#include "game/soldiers/character_stats.h"
#include "game/vehicles/destroy_tank.h"

namespace bw {
namespace {

using namespace EnemyKillBookkeeping;

constexpr float kKillRadius = 20;
constexpr float kWreckRadius = 5;
constexpr float kKillAlarmRange = 20;
constexpr float kWreckAlarmRange = 40;

void Kill(CharacterStats& victim, BombKillSteps steps) {
    AutoAimStepIfLocked(victim.object());
    ForgetStep(victim, steps.forget);
    AlarmStep(victim.object(), kKillAlarmRange);
    HealthStep(victim, -1);
    MinimapStep(victim.object(), steps.minimap);
    ObjectiveStep(victim);
    CounterStep(victim);
    RegistryStep(victim);
    DeathStep(victim);
}

// The first component found decides, so an object is handled in one way only, even if it carries
// several of these.
void Wreck(const Object& struck) {
    if (const Ref<PlayerHealth> player = struck.Get<PlayerHealth>()) {
        player->HealthBar->SetFill(0);
        player->Died();
    } else if (const Ref<RagdollEnable> gunner = struck.Get<RagdollEnable>()) {
        KillGunner(*gunner);  // Before his record, which alone would leave him firing.
    } else if (const Ref<CharacterStats> record = struck.Get<CharacterStats>()) {
        AlarmStep(struck, kWreckAlarmRange);
        HealthStep(*record, -1);
    } else if (const Ref<ModelDestroy> model = struck.Get<ModelDestroy>()) {
        model->DestroyModel();
    } else if (const Ref<DestroyTank> tank = struck.Get<DestroyTank>()) {
        tank->DestroyedTank();
        const Ref<EnemyCount1> guns = EnemyCount1::Instance;
        // Not every tank lowers this counter: the tag must be Flak88, and the counter must exist
        // and have KillAllEnemies set.
        if (struck.tag() == Tag::Flak88 && guns && guns->KillAllEnemies) guns->CountOne();
        if (const Ref<RagdollEnable> crew = struck.GetInTree<RagdollEnable>(Hidden::Include))
            KillGunner(*crew);
    }
}

}  // namespace

void BlastPlantedBomb(Object& bomb, BombKillSteps steps) {
    for (const Ref<Collider>& collider : Physics::InSphere(bomb.position(), kKillRadius)) {
        // LivingSoldier is asked afresh for each collider, so it judges a soldier with several
        // colliders by his state after the earlier kills.
        if (const Ref<CharacterStats> victim = LivingSoldier(collider->object())) Kill(*victim, steps);
    }
    for (const Ref<Collider>& collider : Physics::InSphere(bomb.position(), kWreckRadius))
        Wreck(collider->object());
    // This ends the countdown too, through Bomb::OnDisabled. The object is hidden, not destroyed,
    // so its position can still be read below.
    bomb.SetActive(false);
    PointCollision::OpenNextPoint();
    WeaponEffects::Instance->ExplosionEffect(bomb.position());
}

}  // namespace bw
