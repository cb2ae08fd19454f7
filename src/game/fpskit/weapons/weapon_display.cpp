/*
 * Shows the visible side of a shot: flash, light, smoke, tracers and the ejected shell, along with
 * the weapon's flashlight and its sun shading. MuzzFlash, EmitTracers and SpawnShell all pass
 * through WaitForArms and choose between first-person and third-person parts after that wait.
 * MuzzFlash sets flash colour and light to full strength, and FadeMuzzle, which needs calling each
 * frame, brings both down again. MuzzFlash also starts BarrelSmoke, with barrelSmokeActive keeping
 * a second one from running beside it.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/atmosphere.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/shell_ejection.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/fpskit/weapons/weapon_pivot.h"
#include "game/player/effects/orvo_object_pool.h"
#include "game/player/effects/weapon_effects.h"

namespace bw {
namespace {

constexpr float kMuzzleLightIntensity = 8;
constexpr float kBarrelSmokeDelay = 0.45f;
constexpr float kSunDistance = 200;

}  // namespace

// Holds the caller in third person until muzzActive is set. A reload or a change to first person
// ends the wait as well, so callers can't take muzzActive for granted afterwards. In first person
// it doesn't wait even one frame.
Routine WeaponBehavior::WaitForArms() {
    while (!muzzActive && thirdPerson() && !reloading()) co_await NextFrame();
}

Ref<Drawable> WeaponBehavior::muzzleRendererComponent() const {
    return thirdPerson() ? TPmuzzleRenderer : FPmuzzleRenderer;
}

// Mixes two frames: x and y run along the camera's axes with smokeForward as the depth, while z
// runs along weaponLookDirection. With offset {0.1, -0.1, 2} and smokeForward 0.5, the point is
// {0.1, -0.1, 0.5} in camera space plus 2 units down the weapon's line of aim.
Vec3 WeaponBehavior::BeforeCamera(Vec3 offset) const {
    const Object& camera = *mainCamTransform;
    return camera.position() + camera.DirectionToWorld({offset.x, offset.y, smokeForward}) +
           weaponLookDirection * offset.z;
}

// In third person the offset is ignored and a missing thirdPersonSmokePos means no puff. `centred`
// drops the sideways and vertical parts but keeps the distance. Each call emits the whole rate, so
// a caller that runs every frame emits that many particles per frame.
void WeaponBehavior::PuffAt(ParticleEmitter& smoke, Vec3 offset, bool centred) const {
    if (thirdPerson() && !thirdPersonSmokePos) return;
    smoke.object().SetPosition(thirdPerson() ? thirdPersonSmokePos->position()
                                             : BeforeCamera(centred ? Vec3{0, 0, offset.z} : offset));
    smoke.Emit(Round(smoke.rate));
}

Routine WeaponBehavior::MuzzFlash() {
    co_await WaitForArms();
    if (!muzzleFlash) co_return;
    // Read after the wait, so that it describes the moment the flash appears and not the moment of
    // the shot.
    const bool underwater = FPSWalkerComponent->holdingBreath;
    if (!underwater && !thirdPerson() && muzzleLightComponent) {
        muzzleLightComponent->SetEnabled(true);
        muzzleLightComponent->intensity = kMuzzleLightIntensity;
    }
    if (!underwater && useMuzzleSmoke && muzzleSmokeParticles) {
        muzzleSmokeParticles->material.color = muzzleSmokeColor.WithAlpha(muzzleSmokeAlpha);
        PuffAt(*muzzleSmokeParticles, muzzleSmokeOffset, FPSPlayerComponent->zoomed);
    }
    // The exchange stands last, so the flag is raised only when smoke is really about to start.
    // BarrelSmoke lowers it when it ends.
    if (barrelSmokeParticles && bulletsJustFired >= barrelSmokeShots &&
        !std::exchange(barrelSmokeActive, true))
        StartRoutine(&WeaponBehavior::BarrelSmoke);

    const Ref<Drawable> flash = muzzleRendererComponent();
    if (!flash) co_return;
    // The starting alpha also decides how long the flash lasts. From 0.45, a muzzleFlashReduction
    // of 6.5 empties it in about 0.07 seconds and one of 3.5 in about 0.13.
    muzzleFlashColor = (underwater ? PlayerWeaponsComponent->waterMuzzleFlashColor : kWhite)
                           .WithAlpha(Random().Float(0.4f, 0.5f));
    flash->material.color = muzzleFlashColor;
    flash->SetEnabled(true);
    const Vec3 roll{0, 0, Random().Float(0, 360)};
    thirdPerson() ? flash->object().Turn(roll) : muzzleFlash->SetLocalEuler(roll);
}

// First switches off the renderer of the view not in use, or a flash begun before a change of view
// would stay lit there. Alpha is tested before it is lowered, so the renderer goes off one call
// after reaching zero: at 0.13 a frame, 0.45 goes 0.32, 0.19, 0.06, 0, then off.
void WeaponBehavior::FadeMuzzle() {
    if (thirdPerson() && FPmuzzleRenderer) FPmuzzleRenderer->SetEnabled(false);
    if (!thirdPerson() && TPmuzzleRenderer) TPmuzzleRenderer->SetEnabled(false);
    if (const Ref<Drawable> flash = muzzleRendererComponent(); flash && flash->enabled()) {
        if (muzzleFlashColor.a <= 0) flash->SetEnabled(false);
        muzzleFlashColor.a = std::max(0.0f, muzzleFlashColor.a - muzzleFlashReduction * Clock::FrameTime());
        flash->material.color = muzzleFlashColor;
    }

    if (!muzzleLightComponent) return;
    Light& light = *muzzleLightComponent;
    if (thirdPerson()) {
        light.intensity = 0;
    } else if (sinceShot() > muzzleLightDelay) {
        light.intensity = std::max(0.0f, light.intensity - muzzleLightReduction * Clock::FrameTime());
    }
    if (light.intensity <= 0) light.SetEnabled(false);
}

Routine WeaponBehavior::BarrelSmoke() {
    while (!muzzActive && thirdPerson()) co_await NextFrame();
    // The end is fixed before the delay, so the delay counts against the duration: 2 seconds leave
    // at most 1.55 of smoke, and anything under 0.45 leaves none.
    const float end = Clock::Now() + barrelSmokeDuration;
    co_await Wait(kBarrelSmokeDelay);
    while (Clock::Now() < end) {
        const bool swung = Clock::Now() < lastMeleeTime + meleeAttackTime;
        // Leaves by break and not by co_return, because the flag below must be cleared or no later
        // shot could start the smoke again.
        if (swung || FPSWalkerComponent->sprintActive || PlayerWeaponsComponent->offhandThrowActive) break;
        // Puffs pause while shots keep coming, but the time still runs out. The scale test stops a
        // paused game from piling up smoke, since frames go on without game time passing.
        const bool stillFiring = InputComponent->fireHold && !reloading() && sinceShot() <= 0.1f;
        if (!stillFiring && Clock::Scale() > 0)
            PuffAt(*barrelSmokeParticles, barrelSmokeOffset, sightsCentred());
        co_await NextFrame();
    }
    barrelSmokeActive = false;
}

// With deadzoneZooming the weapon can wander off the middle of the view even when zoomed, so the
// sights don't count as centred then.
bool WeaponBehavior::sightsCentred() const {
    return FPSPlayerComponent->zoomed && !FPSPlayerComponent->WeaponPivotComponent->deadzoneZooming;
}

// tracerDirection is added to the look direction as a deviation from it. Third person uses
// lookDirection and starts at the smoke point, or at the chest if there is none; first person uses
// weaponLookDirection and drops the sideways offset when zoomed.
Routine WeaponBehavior::EmitTracers(Vec3 tracerDirection) {
    co_await WaitForArms();
    WeaponEffects& effects = *FPSPlayerComponent->WeaponEffectsComponent;
    if (thirdPerson()) {
        const Vec3 from = thirdPersonSmokePos ? thirdPersonSmokePos->position() : chest();
        effects.BulletTracers(lookDirection + tracerDirection, from, tracerDistTp, 0, true);
    } else {
        const Vec3 tracerOrigin =
            BeforeCamera({FPSPlayerComponent->zoomed ? 0 : tracerOffset.x, tracerOffset.y, tracerOffset.z});
        effects.BulletTracers(weaponLookDirection + tracerDirection, tracerOrigin, tracerDist, tracerSwimDist,
                              true);
    }
}

Routine WeaponBehavior::SpawnShell() {
    co_await WaitForArms();
    if (shellEjectDelay > 0) co_await Wait(shellEjectDelay);
    // Chosen after the delay, so it suits the view at the moment of ejection. Third person has no
    // fallback: without shellEjectPositionTP no shell appears.
    shellEjectPos = thirdPerson()                               ? shellEjectPositionTP
                    : shellEjectPositionZoom && sightsCentred() ? shellEjectPositionZoom
                                                                : shellEjectPosition;
    if (!shellEjectPos) co_return;
    shell = OrvoObjectPool::instance->SpawnPooledObj(shellRBPoolIndex, shellEjectPos->position(),
                                                     shellEjectPos->rotation());
    // The third-person view shrinks the model, and would shrink a shell that hung from it.
    const Ref<Object> ejectFrom = shellEjectPosition ? shellEjectPosition : shellEjectPos;
    shell->SetParent(thirdPerson() ? object() : ejectFrom->parent());

    const Vec3 shellEjectDirection{shellSide * Random().Float(0.7f, 1.1f),
                                   shellUp * Random().Float(0.6f, 1.1f),
                                   shellForward * Random().Float(0.4f, 0.6f)};
    const float strength = shellForce * (thirdPerson() && shellScale.x < 3 ? 1.5f : 1);
    RigidBody& body = *shell->Get<RigidBody>();
    // A pooled shell may still carry speed from its last use, and the impulse would add to it.
    body.SetVelocity({});
    body.Push((thirdPerson() ? *shellEjectPos : object()).DirectionToWorld(shellEjectDirection) * strength,
              PushMode::Impulse);
    shell->Get<ShellEjection>()->InitializeShell(*this);
}

void WeaponBehavior::UpdateFlashlight() {
    if (!useLight) return;
    const Ref<Object> body = CameraControlComponent->PlayerCharacterObj;
    // Zooming in third person puts the beam at the camera, as in first person. Otherwise it sits
    // at a fixed offset from the player's body.
    if (spot && (!thirdPerson() || FPSPlayerComponent->zoomed)) {
        spot->object().Place(mainCamTransform->position(),
                             lightBaseObj->rotation() * FromEuler(0, flipLightFacing ? 180 : 0, 0));
    } else if (spot && body) {
        spot->object().Place(body->position() + body->DirectionToWorld({0.5f, 0.5f, -1.2f}),
                             body->rotation());
    }
    // Both buttons in the same frame still make one toggle.
    if (InputComponent->flashlightPress || (useZoomSwitch && InputComponent->zoomPress)) {
        PlayOther(noammoSnd);
        lightOn = !lightOn;
        ShowLight(lightOn);
    }
}

void WeaponBehavior::ShowLight(bool on) const {
    if (lightConeMesh) lightConeMesh->SetEnabled(on);
    if (spot) spot->SetEnabled(on);
    if (point) point->SetEnabled(on);
}

// The line cast runs at most once per updateInterval, while the colour blends on every call. In
// manualShadingMode `shaded` keeps whatever value it was given.
void WeaponBehavior::UpdateShading() {
    if (!shadeWeapon) {
        shaded = false;
    } else if (!manualShadingMode && Clock::Now() > lastUpdate + updateInterval) {
        const Vec3 litPos = mainCamTransform->position() - mainCamTransform->up() * 0.25f;
        const Ref<Object> sun = PlayerWeaponsComponent->sunLightObj;
        // Without a sun object, a point 200 units towards the sun stands in for it, so anything
        // farther away than that casts no shade on the weapon.
        const Vec3 sunPlace =
            sun ? sun->position() : litPos + Normalized(Atmosphere::Current().sun.toward) * kSunDistance;
        shaded = Physics::CastLine(litPos, sunPlace, bulletMask).has_value();
        lastUpdate = Clock::Now();
    }
    // Covers a share of the remaining difference each frame: at 0.02 seconds that is a tenth, so
    // the tint glides when the shade changes.
    smoothedColor = Lerp(smoothedColor, shaded ? PlayerWeaponsComponent->shadeColor : kWhite,
                         5 * Clock::SmoothedFrameTime());
    for (const Ref<Drawable>& part : meshRenderers) part->material.color = smoothedColor;
}

}  // namespace bw
