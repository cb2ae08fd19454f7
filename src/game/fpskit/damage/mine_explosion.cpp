/*
 * Runs a mine as two cooperating components: the child's copy watches the trigger sphere, and the
 * parent's owns the blast. A step makes the child flag the parent and start Detonate there, which
 * beeps and waits before Blast and DamagePass. Damage goes straight to the parent, where Blast
 * comes first and DamagePass follows after the delay. Both ways share `detonated`, so whichever
 * comes first shuts out the other.
 */
#include "game/fpskit/damage/mine_explosion.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/scene/world.h"
#include "game/fpskit/damage/blast_receivers.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/weapons/arrow_object.h"
#include "game/player/effects/weapon_effects.h"

namespace bw {
namespace {

constexpr float kBlastReach = 1.5f;  ///< Times the trigger's radius.
constexpr float kGroundSearch = 2;
constexpr float kLift = 3;
constexpr float kRemovalCheck = 0.5f;

bool SetsOff(const Collider& other) {
    const int layer = other.object().layer();
    // Scenery without a rigid body does not set it off, nor does another trigger, whoever carries
    // it.
    return !other.trigger() && (layer == KitLayer::Player || layer == KitLayer::Soldier || other.body());
}

}  // namespace

void MineExplosion::OnStart() {
    WeaponEffectsComponent = BlastReceivers::RigEffects();
    if (!isRadiusCollider) {
        // A trigger sphere of radius 2 makes DamagePass search out to 3.
        if (const Ref<SphereShape> sphere = triggerSphere()) radius = sphere->radius();
        SettleOnGround();
    }
    // Rolled once at the start: a chance of 0.25 keeps about one in four.
    if (!Random().Chance(randomSpawnChance)) Destroy(object());
}

Ref<SphereShape> MineExplosion::triggerSphere() const {
    for (const Ref<SphereShape>& sphere : object().GetAllInTree<SphereShape>(Hidden::Include)) {
        // The first trigger sphere in the tree wins; solid spheres are passed over, and hidden
        // objects are searched too.
        if (sphere->trigger()) return sphere;
    }
    return nullptr;
}

void MineExplosion::SettleOnGround() {
    const Ray down{object().position(), -object().up()};
    const std::optional<Hit> ground = Physics::CastRay(down, kGroundSearch, initPosMask, Among::Solids);
    if (!ground) return;
    // The tilt is applied on top of the present rotation, so the mine leans with the slope but
    // keeps its heading. Where no ground is found within reach, it stays as it was placed.
    object().SetRotation(RotationBetween(object().up(), ground->normal) * object().rotation());
    object().SetPosition(ground->point);
}

void MineExplosion::OnTriggerEnter(Collider& other) {
    if (!isRadiusCollider || detonated || !SetsOff(other)) return;
    const Ref<MineExplosion> mine = object().parent() ? object().parent()->Get<MineExplosion>() : nullptr;
    if (!mine || mine->detonated) return;
    detonated = true;
    // Set before the routine starts, because Detonate reads `triggered` to choose the beep, and
    // `detonated` makes ApplyDamage ignore hits during the wait.
    mine->triggered = mine->detonated = true;
    if (const Ref<SphereShape> sphere = triggerSphere()) sphere->SetEnabled(false);
    // Started on the parent, so that the delay, clips, radius and position used are the mine's and
    // not the child's.
    mine->StartRoutine(&MineExplosion::Detonate);
}

void MineExplosion::ApplyDamage(float /*damage*/) {
    if (isRadiusCollider || std::exchange(detonated, true)) return;
    if (const Ref<SphereShape> sphere = triggerSphere()) sphere->SetEnabled(false);
    StartRoutine(&MineExplosion::Detonate);
    StartRoutine(&MineExplosion::Remove);
}

Routine MineExplosion::Detonate() {
    if (triggered) {
        const Ref<SoundSource> source = Get<SoundSource>();
        if (beepFx && source) {
            source->clip = beepFx;
            source->Play();
        }
        co_await Wait(damageDelay);
        Blast();
    } else {
        Blast();
        co_await Wait(damageDelay);
    }
    DamagePass();
}

void MineExplosion::Blast() {
    if (WeaponEffectsComponent) WeaponEffectsComponent->ExplosionEffect(object().position());
    BlastReceivers::ShowModels(object(), false);
    const Ref<SoundSource> source = Get<SoundSource>();
    // The beep may have left its own clip in this same source, so the blast's clip has to be put
    // in before playing.
    if (source) source->clip = explosionFX;
    BlastReceivers::PlayBlastSound(source);
    audioPlayed = true;
}

void MineExplosion::DamagePass() {
    const Vec3 centre = object().position();
    std::vector<const Object*> reached{&object()};
    for (const Ref<Collider>& collider : Physics::InSphere(centre, radius * kBlastReach, blastMask)) {
        Object& struck = collider->object();
        // An object out of sight is not listed as reached, so another of its colliders may still
        // be found in the open. Once one counts, the rest are skipped and the damage lands once.
        if (std::ranges::find(reached, &struck) != reached.end() || !InSight(*collider)) continue;
        reached.push_back(&struck);
        switch (struck.layer()) {
            case KitLayer::Soldier:
                BlastReceivers::DamageSoldierPart(struck, explosionDamage, centre, nullptr);
                break;
            case KitLayer::Player:
                if (const Ref<FPSPlayer> player = struck.Get<FPSPlayer>())
                    player->ApplyDamage(explosionDamage);
                break;
            case KitLayer::Props: BlastReceivers::DamageProp(struck, explosionDamage); break;
            default: break;
        }
        const Ref<RigidBody> body = struck.Get<RigidBody>();
        if (body && !body->kinematic())
            body->PushFromBlast(blastForce * body->mass(), centre, radius, kLift, PushMode::Impulse);
    }
    if (const Ref<BoxShape> box = Get<BoxShape>()) box->SetEnabled(false);
}

bool MineExplosion::InSight(const Collider& collider) const {
    // From the mine outward: a line that starts inside its victim would pass through him unseen.
    const std::optional<Hit> hit =
        Physics::CastLine(object().position(), collider.object().position(), blastMask);
    // The first thing on the line must be this very collider; a wall or another body in front
    // shields it, and a line that meets nothing counts as no sight.
    return hit && hit->collider.get() == &collider;
}

Routine MineExplosion::Remove() {
    while (!audioPlayed || !BlastReceivers::SoundOver(Get<SoundSource>())) co_await Wait(kRemovalCheck);
    FreePooledObjects(object());
    Destroy(object());
}

}  // namespace bw
