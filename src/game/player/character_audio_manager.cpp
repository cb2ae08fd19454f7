/*
 * Plays the player's running, footstep, reload, gun and effect sounds. Init must come before Tick,
 * since it finds the state manager and records the loudest running volume. Tick then derives one
 * movement value from the input, which sets the volume of the running loop and decides whether
 * footsteps are due. The sound setting is read anew for each sound, so a change takes effect
 * without a restart.
 */
#include "game/player/character_audio_manager.h"

#include "engine/platform/preferences.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/common/preference_keys.h"
#include "game/player/input_handler.h"
#include "game/player/state_manager.h"
#include "game/player/takedowns/stealth.h"
#include "game/player/weapons/weapon_manager.h"

namespace bw {
namespace {

constexpr float kStepsFromMovement = 0.7f;

bool SoundIsOn() {
    return Preferences::ReadInt(Pref::Sound) == 1;
}

}  // namespace

void CharacterAudioManager::Init() {
    Instance = this;
    // A stored 0 is turned into 1, so a setting that is to stay off must hold some value other
    // than these two.
    if (Preferences::ReadInt(Pref::Sound) == 0) Preferences::WriteInt(Pref::Sound, 1);
    states = Get<StateManager>();
    // Remembers the loudest volume and mutes the loop in one step. Call it once: a second call
    // would record whatever the volume is by then.
    startingVolumeRun = std::exchange(runFoley->volume, 0.0f);
}

void CharacterAudioManager::Tick() {
    const InputHandler& input = *InputHandler::Instance;
    // Capped at 1, so that a diagonal of 0.6 + 0.6 is no louder than running straight.
    characterMovement = Saturate(std::abs(input.Horizontal) + std::abs(input.Vertical));
    const bool running = states->Run && !Stealth::IsKilling() && !states->vaulting;
    runFoley->volume = running && SoundIsOn() ? characterMovement * startingVolumeRun : 0;
    if (states->Reloading) PlayReloadOnce();
    PaceFootSteps(running ? runThreshold : walkThreshold);
}

void CharacterAudioManager::PlayReloadOnce() {
    // The flag is cleared first, so a reload with the sound off uses it up too. It has to be set
    // again before another reload can be heard.
    if (!std::exchange(OnlyOnce, false) || !SoundIsOn()) return;
    if (!WeaponManager::Instance->currentWeapon->IsLauncher()) Reloading->Play();
}

void CharacterAudioManager::PaceFootSteps(float interval) {
    // Slow movement cuts off a step that is still sounding. The timer keeps its value, so the next
    // step may come sooner after a short stop.
    if (characterMovement < kStepsFromMovement || !RunSoundFoot) {
        footStep1->Stop();
        footStep2->Stop();
        return;
    }
    footStepTimer += Clock::FrameTime();
    if (footStepTimer <= interval) return;
    PlayFootStep();
    footStepTimer = 0;
}

void CharacterAudioManager::PlayFootStep() {
    // The two sources take turns when steps overlap. If both are busy, the step is skipped rather
    // than cut short.
    SoundSource& source = footStep1->playing() ? *footStep2 : *footStep1;
    if (!SoundIsOn() || source.playing()) return;
    source.clip = Random().Pick(footStepClips);
    source.Play();
}

void CharacterAudioManager::PlayGunSound() {
    if (SoundIsOn()) gunSounds->Play();
}

void CharacterAudioManager::PlayEffect(std::string_view name) {
    if (!SoundIsOn()) return;
    const auto effect = std::ranges::find(effectsList, name, &AudioClipsList::name);
    // An unknown name clears the clip, so the previous effect is not heard in its place. Of two
    // entries with the same name the first wins.
    effectsSource->clip = effect == effectsList.end() ? nullptr : effect->clip;
    effectsSource->Play();
}

}  // namespace bw
