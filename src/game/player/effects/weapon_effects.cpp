/*
 * Shows and sounds the results of shots, melee blows and explosions. For an impact, the tag of the
 * struck object picks an effect object, a sound and whether particles follow the surface normal;
 * that choice is stored in members which the rest of the impact then reads. Marks are borrowed
 * from the object pool and attached to what was hit, while tracers and explosions move their own
 * emitters and fire a burst. The links to the first-person kit are found at the start and stay
 * empty in levels without its player, so code that uses them checks first.
 */
#include "game/player/effects/weapon_effects.h"

#include <array>

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/world.h"
#include "game/common/tags.h"
#include "game/fpskit/fade_out_decals.h"
#include "game/fpskit/play_audio_at_pos.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/level/objectives/model_destroy.h"
#include "game/level/objectives/objective_counters.h"
#include "game/level/objectives/point_collision.h"
#include "game/player/effects/orvo_object_pool.h"
#include "game/player/weapons/noise.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/sentries/survalance_camera.h"

namespace bw {
namespace {

constexpr float kKitAlarmRange = 30;
// Keeps a mark just off the surface, since two faces in the same plane flicker.
constexpr float kMarkLift = 0.025f;

// One row of the table below. It names members instead of objects, so the table can be constant
// and still lead to the effects of whichever component uses it.
struct SurfaceEffect {
    std::string_view tag;
    Ref<Object> WeaponEffects::*impact;
    std::optional<bool> steers;  ///< None: as the last impact did.
    WeaponEffects::Sounds WeaponEffects::*meleeSounds;
    WeaponEffects::Sounds WeaponEffects::*sounds;
};

using Fx = WeaponEffects;
// Dirt shares the default sounds, and glass and water use one list for both shots and melee. A new
// tag needs only a new row here, and the array size raised.
constexpr std::array<SurfaceEffect, 7> kSurfaces{{
    {Tag::Stone, &Fx::stoneImpact, true, &Fx::stoneImpactSoundsMelee, &Fx::stoneImpactSounds},
    {Tag::Flesh, &Fx::fleshImpact, std::nullopt, &Fx::fleshImpactSoundsMelee, &Fx::fleshImpactSounds},
    {Tag::Dirt, &Fx::dirtImpact, true, &Fx::defaultImpactSoundsMelee, &Fx::defaultImpactSounds},
    {Tag::Wood, &Fx::woodImpact, true, &Fx::woodImpactSoundsMelee, &Fx::woodImpactSounds},
    {Tag::Glass, &Fx::glassImpact, false, &Fx::glassImpactSounds, &Fx::glassImpactSounds},
    {Tag::Metal, &Fx::metalImpact, true, &Fx::metalImpactSoundsMelee, &Fx::metalImpactSounds},
    {Tag::Water, &Fx::waterImpact, false, &Fx::waterImpactSounds, &Fx::waterImpactSounds},
}};
constexpr SurfaceEffect kOtherSurface{
    {}, &Fx::metalImpact, false, &Fx::defaultImpactSoundsMelee, &Fx::defaultImpactSounds};
constexpr std::array kUnmarkedTags{Tag::NoHitMark, Tag::PickUp, Tag::Flesh, Tag::Usable, Tag::Water};

/// Emits one effect's worth, and returns those particles.
std::span<Particle> EmitBurst(ParticleEmitter& emitter) {
    // New particles are added at the end, so the old count is where they begin: with 12 alive and
    // a rate of 5, the span covers numbers 12 to 16. It points into the emitter's own storage, so
    // use it before emitting again.
    const int before = emitter.particleCount();
    emitter.Emit(Round(emitter.rate));
    return emitter.particles().subspan(before);
}

void HitTankerModel(Object& struck, ModelDestroy& model) {
    if (const Ref<CameraCount> cameras = CameraCount::Instance) {
        cameras->Lower();
        // Completion is looked at only once the last counted camera is gone, and after the count
        // has been lowered.
        if (cameras->Counter <= 0) cameras->LevelCompleteOrNot();
        if (const Ref<SurvalanceCamera> camera = struck.Get<SurvalanceCamera>())
            camera->AlarmSound->SetEnabled(false);
    }
    model.DestroyModel();
    // An object with a sound source of its own is just silenced; only one without is passed on to
    // PointCollision.
    if (const Ref<SoundSource> source = struck.Get<SoundSource>()) {
        source->SetEnabled(false);
    } else if (PointCollision::Instance) {
        PointCollision::Instance->MainFunctionality(struck);
    }
}

/// The scale that undoes that of the struck object, or else of its parent.
Vec3 UndoingScale(const Object& struck) {
    // A scale of 2 gives 0.5. An object whose own scale is 1 takes its parent's instead: a parent
    // of (4, 1, 1) gives (0.25, 1, 1). Ancestors further up are not looked at.
    const bool own = struck.localScale() != Vec3{1} || !struck.parent();
    return (own ? struck : *struck.parent()).localPose().Unscale(Vec3{1});
}

}  // namespace

void WeaponEffects::OnStart() {
    Instance = this;
    // Without this player both kit links stay empty: impacts then play at full volume, and tracers
    // come from the NPC emitter.
    if (!FPSPlayer::Instance) return;
    PlayerWeaponsComponent = FPSPlayer::Instance->PlayerWeaponsComponent;
    FPSWalkerComponent = Camera::Main()->Get<CameraControl>()->playerObj->Get<FPSRigidBodyWalker>();
}

Ref<WeaponBehavior> WeaponEffects::kitWeapon() const {
    return PlayerWeaponsComponent ? PlayerWeaponsComponent->CurrentWeaponBehaviorComponent : nullptr;
}

bool WeaponEffects::ImpactEffects(Collider& hitcol, Vec3 hitPoint, bool NpcAttack, bool meleeAttack,
                                  Vec3 rayNormal) {
    Object& struck = hitcol.object();
    // Has to come first: it sets impactObj, rotateParticle and hitSound, which everything below
    // relies on.
    ChooseSurface(struck.tag(), meleeAttack);
    if (const Ref<ModelDestroy> model = struck.Get<ModelDestroy>(); model && model->Tanker) {
        HitTankerModel(struck, *model);
    }
    if (const Ref<FPSPlayer> player = FPSPlayer::Instance) {
        // The noise comes from where the player stands, not from where the shot landed, so
        // soldiers are drawn to the shooter.
        MakeNoise(player->object().position(), kKitAlarmRange, player->Get<CharacterStats>(), object(),
                  Listeners::AnyTeam);
    }

    impactObj->SetActive(true);
    impactObj->SetPosition(hitPoint);
    // Only direct children are asked to emit; an emitter on the effect object itself or deeper
    // down is not.
    for (const Object* child : impactObj->children()) {
        if (const Ref<ParticleEmitter> emitter = child->Get<ParticleEmitter>())
            EmitRotatedParticle(*emitter, rayNormal);
    }
    PlayAudioAtPos::PlayClipAt(hitSound, hitPoint, ImpactVolume(NpcAttack), 1, 1, 3, 500);
    return true;
}

void WeaponEffects::ChooseSurface(std::string_view tag, bool meleeAttack) {
    const auto known = std::ranges::find(kSurfaces, tag, &SurfaceEffect::tag);
    const SurfaceEffect& surface = known == kSurfaces.end() ? kOtherSurface : *known;
    impactObj = this->*surface.impact;
    // Flesh leaves the flag alone: after a hit on stone its particles follow the normal, after one
    // on glass they do not.
    rotateParticle = surface.steers.value_or(rotateParticle);
    const Sounds& sounds = this->*(meleeAttack ? surface.meleeSounds : surface.sounds);
    // A list counts as filled only if its first entry is set. Otherwise the sound of the previous
    // impact is kept.
    if (!sounds.empty() && sounds.front()) hitSound = Random().Pick(sounds);
}

float WeaponEffects::ImpactVolume(bool NpcAttack) const {
    const Ref<WeaponBehavior> weapon = kitWeapon();
    if (!weapon || NpcAttack || weapon->meleeActive) return 1;
    // Weapons that fire several projectiles at once are quietest, at 0.2 an impact. Single shots
    // get 1, and automatic fire 0.8.
    return weapon->projectileCount >= 2 ? 0.2f : weapon->semiAuto ? 1 : 0.8f;
}

void WeaponEffects::EmitRotatedParticle(ParticleEmitter& partSysToRotate, Vec3 direction) {
    const std::span<Particle> fresh = EmitBurst(partSysToRotate);
    // The burst has been emitted by now, so without steering the particles keep the velocities the
    // emitter gave them.
    if (!rotateParticle) return;
    for (Particle& particle : fresh) {
        const bool slower = Random().Float() > 0.5f;
        // About half the particles get 0.1 to 1 of the top speed, the rest 1.25 to 1.75 of it.
        // With a top speed of 10 that is 1 to 10, or 12.5 to 17.5, which spreads the burst out
        // along the normal.
        const float share =
            slower ? Clamp(Random().Float(), 0.1f, 1) : 1 + Clamp(Random().Float(), 0.25f, 0.75f);
        particle.velocity = direction * partSysToRotate.speed.high * share;
    }
}

// The tags are tested before the kind of attack, because glass has one list for both. Stone has no
// melee list, so a blow on it leaves the dirt marks, as does one on an unlisted surface.
const WeaponEffects::Marks& WeaponEffects::MarksFor(std::string_view tag, bool meleeAttack) const {
    if (tag == Tag::Glass) return glassMarksID;
    if (tag == Tag::Metal) return meleeAttack ? metalMarksMeleeID : metalMarksID;
    if (tag == Tag::Wood) return meleeAttack ? woodMarksMeleeID : woodMarksID;
    if (meleeAttack) return dirtMarksMeleeID;
    return tag == Tag::Stone ? stoneMarksID : dirtMarksID;
}

void WeaponEffects::BulletMarks(const Hit& hit, bool meleeAttack) {
    // The collider is tested first, so that the struck object is read only for a real hit.
    if (!hit.collider || std::ranges::count(kUnmarkedTags, hit.object->tag()) > 0) return;
    const Marks& marks = MarksFor(hit.object->tag(), meleeAttack);
    if (marks.empty()) return;
    const Vec3 place = hit.point + hit.normal * kMarkLift;
    // The picked mark is an index into the pool's registry, and the pool may answer with none.
    const Ref<Object> holder = OrvoObjectPool::instance->SpawnPooledObj(Random().Pick(marks), place, {});
    if (!holder) return;

    // Each mark's template must have a first child that carries FadeOutDecals.
    FadeOutDecals& fade = *holder->child(0).Get<FadeOutDecals>();
    fade.InitializeDecal();
    // Attached so that the mark moves with what was hit. If that is destroyed the mark goes too,
    // and the pool makes a new one later.
    holder->SetParent(hit.object);
    // The holder takes the object's rotation so that its inverse scale lies along the same axes.
    // Turned any other way, an unevenly scaled object would skew the decal.
    holder->SetRotation(hit.object->rotation());
    holder->SetLocalScale(UndoingScale(*hit.object));

    // From the decal's own size, or each use would add to the last one's.
    Object& decal = *fade.myTransform;
    // A shot's mark varies by up to a quarter in width and length: a resting size of 1 becomes
    // 0.75 to 1.25. Its thickness, y, is left alone, and melee marks keep their size.
    const float growth = meleeAttack ? 0 : Random().Float(-0.25f, 0.25f);
    decal.SetLocalScale(fade.restingScale + Vec3{growth, 0, growth});
    // Placed after the holder has its parent, rotation and scale, since changing those later would
    // carry the decal away from the hit.
    decal.Place(place, RotationBetween(kUp, hit.normal));
    // A random turn about the normal keeps neighbouring marks from looking alike, and the decal
    // stays flat on the surface.
    decal.Orbit(hit.point, hit.normal,
                static_cast<float>(meleeAttack ? Random().Int(-70, 70) : Random().Int(-50, 50)));
}

void WeaponEffects::BulletTracers(Vec3 direction, Vec3 position, float tracerDist, float tracerDistSwim,
                                  bool isPlayer) {
    // While the walker holds its breath, a shot leaves bubbles instead of a tracer, even if the
    // bubble emitter is absent and nothing is shown.
    if (FPSWalkerComponent && FPSWalkerComponent->holdingBreath) {
        if (!bubbleParticles) return;
        // Bubbles start behind the given position and tracers ahead of it: with a distance of 2
        // along +z, at z - 2 and z + 2.
        bubbleParticles->object().Place(position - direction * tracerDistSwim,
                                        RotationBetween(kForward, direction));
        EmitBurst(*bubbleParticles);
        return;
    }
    // The player's emitter is used only for the player's own shots in first-person view; a
    // third-person view shares the NPC one.
    const bool firstPerson = isPlayer && kitWeapon() && !kitWeapon()->MouseLookComponent->thirdPerson;
    const Ref<ParticleEmitter> tracers = firstPerson ? playerTracerParticles : npcTracerParticles;
    if (!tracers) return;
    tracers->object().SetPosition(position + direction * tracerDist);
    const std::span<Particle> fresh = EmitBurst(*tracers);
    // Only the newest particle is sent along the shot. A rate that rounds to 0 emits none, and the
    // last element of an empty span must not be read.
    if (!fresh.empty()) fresh.back().velocity = direction * tracers->speed.high;
}

void WeaponEffects::ExplosionEffect(Vec3 position) {
    // Moved before the bursts, so that they start at the new place.
    explosion->SetPosition(position);
    for (const Object* child : explosion->children()) {
        if (const Ref<ParticleEmitter> emitter = child->Get<ParticleEmitter>()) EmitBurst(*emitter);
    }
}

}  // namespace bw
