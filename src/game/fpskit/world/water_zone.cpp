/*
 * Runs a body of water on two separate tracks. Trigger events follow the player's body: Immerse
 * sets the walker's wading, swimming and diving flags from his height against the surface, and
 * LeaveWater clears them. OnFrame follows the camera instead, and when it crosses the surface it
 * starts or stops the fog, light and sound of being underwater. OnStart must run first, since it
 * fetches the player, his walker and the shared effects that the other methods use without
 * testing, and keeps the atmosphere that is put back on surfacing.
 */
#include "game/fpskit/world/water_zone.h"

#include "engine/physics/shapes.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/clock.h"
#include "game/common/show.h"
#include "game/fpskit/play_audio_at_pos.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/footsteps.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/world/player_body.h"
#include "game/player/effects/weapon_effects.h"

namespace bw {
namespace {

// How far the top of his head is above the surface.
constexpr float kSwimmingClearance = 0.95f, kSubmergedClearance = 0.9f;
// Seconds between bursts of the trail, and between splashes of objects other than the player.
constexpr float kTrailInterval = 0.075f, kSplashInterval = 0.6f;
constexpr float kDeepestSplash = 0.4f;
constexpr float kLensMargin = 0.2f;
constexpr float kBubbleDepth = 1.04f, kBubbleDistance = 3.25f;
constexpr std::string_view kSplashingTags[] = {Tag::Usable, Tag::Metal, Tag::Wood, Tag::Glass, Tag::Flesh};

// Emits one second's worth of particles at once: a rate of 12 gives 12 particles per call. How
// often it is called therefore sets the density.
void Burst(ParticleEmitter& emitter, Vec3 position) {
    emitter.object().SetPosition(position);
    emitter.Emit(Round(emitter.rate));
}

}  // namespace

// The top of the collider's bounds, read anew at each call, so a zone that is moved takes its
// surface along.
float WaterZone::surface() const {
    return Get<Collider>()->bounds().max.y;
}

// Drops the height of `above` and puts the surface's in its place. With the surface at 10 and a
// lift of 0.01, an object at height 14 gives a point at 10.01 straight below it.
Vec3 WaterZone::OnSurface(const Object& above, float lift) const {
    return Flat(above.position()) + kUp * (surface() + lift);
}

void WaterZone::OnStart() {
    FPSPlayerComponent = CameraControl::Main()->playerObj->Get<FPSPlayer>();
    FPSWalkerComponent = FPSPlayerComponent->Get<FPSRigidBodyWalker>();
    const WeaponEffects& effects = *FPSPlayerComponent->WeaponEffectsComponent;
    waterSplash = effects.waterSplash;
    rippleEffect = effects.rippleEffect;
    bubblesEffect = effects.bubblesEffect;
    splashTrail = effects.splashTrail;
    // The collider for leaning is kept apart from the water, so that leaning over it does not
    // count as entering or leaving.
    if (FPSWalkerComponent->leanCol) Physics::IgnorePair(*Get<Collider>(), *FPSWalkerComponent->leanCol);

    audioSource = object().Add<SoundSource>();
    audioSource->clip = underwaterSound;
    audioSource->loops = true;
    audioSource->volume = 0.8f;

    // Taken once, before any underwater effect can change it. StopUnderwaterEffects restores this
    // copy whole, so changes made to the atmosphere after the start are lost on surfacing.
    aboveWater_ = Atmosphere::Current();
    underwaterYpos = waterPlane->position().y;
    ShowUnderwater(false);
    LeaveWater();
    // The test also protects NextFrame, which divides by the number of frames.
    if (!frames.empty()) ScheduleRepeating(&WaterZone::NextFrame, 1 / fps, 1 / fps);
}

void WaterZone::OnTriggerEnter(Collider& other) {
    const Object& arrival = other.object();
    if (const Ref<FPSRigidBodyWalker> walker = WalkerOf(other)) {
        // Walking in on the ground makes no splash. OnTriggerStay then immerses him.
        if (!walker->jumping && walker->grounded) return;
        Immerse();
        Splash(arrival);
    } else if (std::ranges::count(kSplashingTags, arrival.tag()) > 0 || arrival.name() == "Chest") {
        // Tells a fall into the water from a rise out of its depths. With the surface at 10, an
        // object that enters at 9.7 may splash and one at 9.5 may not.
        const bool fromAbove = arrival.position().y > surface() - kDeepestSplash;
        if (fromAbove && Clock::Now() > lastSplashTime + kSplashInterval) Splash(arrival);
    }
}

// The depth changes while he moves about inside, so the flags are worked out again for as long as
// he stays.
void WaterZone::OnTriggerStay(Collider& other) {
    if (WalkerOf(other)) Immerse();
}

void WaterZone::OnTriggerExit(Collider& other) {
    if (WalkerOf(other)) LeaveWater();
}

void WaterZone::Immerse() {
    FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    // With the surface at 10, a capsule top at 10.92 leaves 0.92, so he swims but is not yet below
    // water; at 10.85 he is both. The submerged limit is the smaller one, so belowWater implies
    // swimming.
    const float clearance = walker.capsule->bounds().max.y - surface();
    walker.inWater = true;
    walker.swimming = clearance <= kSwimmingClearance;
    walker.belowWater = clearance <= kSubmergedClearance;
    // The exchange stamps the time only when the flag goes from false to true, not on each call of
    // the same swim. LeaveWater resets the flag.
    if (walker.swimming && !std::exchange(swimTimeState, true)) walker.swimStartTime = Clock::Now();

    // Breath goes by the eyes and not by the capsule. The dive time is stamped once, when they
    // first go under, and eyes above the surface make the next dive count afresh.
    if (walker.eyePos.y > surface()) {
        walker.holdingBreath = false;
        StirSurface();
    } else if (!std::exchange(walker.holdingBreath, true)) {
        walker.diveStartTime = Clock::Now();
    }
}

void WaterZone::StirSurface() {
    const bool moves = FPSWalkerComponent->inputX != 0 || FPSWalkerComponent->inputY != 0;
    // A reference, so that the stamp below goes to the timer that was tested. Trail and ripples
    // keep separate times and do not delay each other.
    float& lastTime = moves ? splashTrailTime : rippleEmitTime;
    if (Clock::Now() < lastTime + (moves ? kTrailInterval : rippleEmitDelay)) return;
    lastTime = Clock::Now();
    Burst(moves ? *splashTrail : *rippleEffect, OnSurface(FPSWalkerComponent->object(), 0.0005f));
}

void WaterZone::Splash(const Object& cause) {
    // The sound comes from the player's own footsteps, whatever fell in, but plays where the cause
    // is.
    PlayAudioAtPos::PlayClipAt(FPSWalkerComponent->FootstepsComponent->waterLand, cause.position(), 1, 1, 1,
                               1, 500);
    waterSplash->SetPosition(OnSurface(cause, 0.01f));
    for (const Ref<ParticleEmitter>& part : waterSplash->GetAllInTree<ParticleEmitter>())
        part->Emit(Round(part->rate));
    // The player's splashes are stamped too, though they do not wait for the interval, so an
    // object that falls in right after him stays silent.
    lastSplashTime = Clock::Now();
}

void WaterZone::LeaveWater() {
    FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    // Clearing swimTimeState and holdingBreath as well lets the next swim and the next dive stamp
    // new start times.
    swimTimeState = walker.inWater = walker.swimming = walker.belowWater = walker.holdingBreath = false;
    walker.canWaterJump = true;
}

void WaterZone::OnFrame() {
    const bool present = FPSPlayerComponent->object().activeInScene();
    // An inactive player is taken out of the water here, without waiting for an exit event.
    if (!present) LeaveWater();
    const Object& camera = *FPSPlayerComponent->mainCamTransform;
    // Tests a point a little below the camera. Held level at 10.1 over a surface at 10, the camera
    // is tested at 9.9 and already counts as under, provided the point is within the sides of the
    // bounds too.
    const bool under =
        present && Get<Collider>()->bounds().Contains(camera.position() - camera.up() * kLensMargin);
    // Compares with the last frame's state, so start and stop each run once per crossing.
    if (std::exchange(effectsState, under) != under)
        under ? StartUnderwaterEffects() : StopUnderwaterEffects();
    if (under) ContinueUnderwaterEffects();
}

void WaterZone::StartUnderwaterEffects() {
    audioSource->Play();
    for (const Ref<SoundSource>& source : aboveWaterAudioSources) source->Pause();
    Color& flash = FPSPlayerComponent->PlayerWeaponsComponent->waterMuzzleFlashColor;
    // Takes the colour of the fog but keeps the flash's own alpha.
    flash = underwaterFogColor.WithAlpha(flash.a);

    Atmosphere& air = Atmosphere::Current();
    if (underwaterFogEnabled)
        air.fog = {true, underwaterFogColor, underwaterLinearFogStart, underwaterLinearFogEnd};
    if (underwaterLightEnabled) air.ambient = {underwaterLightColor, underwaterLightColor};
    if (changeSunlightColor) air.sun.color = underwaterSunightColor;
    ShowUnderwater(true);
}

void WaterZone::ContinueUnderwaterEffects() {
    if (FPSWalkerComponent->holdingBreath) {
        // Follows him sideways only; the height stays the one the plane had at the start.
        waterPlane->SetPosition(Flat(FPSWalkerComponent->object().position()) + kUp * underwaterYpos);
    }
    // Bubbles are emitted on each frame, so without this a paused game would go on piling them up.
    if (Clock::FrameTime() <= 0) return;
    const Object& camera = *FPSPlayerComponent->mainCamTransform;
    // With the surface at 10 the limit is 8.96. A camera at 8.5 has the bubbles 3.25 ahead of it,
    // and one at 9.5 has them straight below, at 8.96.
    const bool deep = camera.position().y < surface() - kBubbleDepth;
    Burst(*bubblesEffect,
          deep ? camera.position() + camera.forward() * kBubbleDistance : OnSurface(camera, -kBubbleDepth));
}

void WaterZone::StopUnderwaterEffects() {
    audioSource->Pause();
    for (const Ref<SoundSource>& source : aboveWaterAudioSources) source->Play();
    // Undoes fog, ambient light and sun together, whichever of them were changed.
    Atmosphere::Current() = aboveWater_;
    ShowUnderwater(false);
}

void WaterZone::ShowUnderwater(bool under) const {
    bubblesEffect->object().SetActive(under);
    waterPlane->SetActive(under);
    Show(waterPlaneTop, !under);
    Show(causticsLight, under && useCausticsLight);
    FPSPlayerComponent->CameraControlComponent->viewUnderwater = under;
}

void WaterZone::NextFrame() {
    // The flag is tested first, so causticsLight is not touched in a zone that does without it.
    if (!useCausticsLight || !causticsLight->activeInScene()) return;
    // With three frames the index runs 1, 2, 0 and round again.
    index = (index + 1) % frames.size();
    causticsLight->Get<Drawable>()->material.texture = frames[index];
}

}  // namespace bw
