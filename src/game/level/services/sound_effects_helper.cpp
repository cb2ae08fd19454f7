/*
 * Plays the scene's effects and the enemies' spoken callouts. Plain effects pass through
 * MakeSound, while callouts take their volume from EnemyAI::distance and are silent on the listed
 * levels. A callout in a fight starts a routine that waits eight seconds and calls out the next
 * clip, which starts the routine again. EnemySpotPlayer draws on the same rotation counter but
 * starts no cycle.
 */
#include "game/level/services/sound_effects_helper.h"

#include <array>

#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "game/common/selected_level.h"
#include "game/common/show.h"
#include "game/player/hud/text_incrementer.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {
namespace {

constexpr float kQuietDeathVolume = 0.6f;
constexpr float kMeleeDeathDelay = 0.25f;
constexpr float kBlastGap = 2;
constexpr float kCalloutGap = 8;
constexpr float kAttackingSoundGap = 3;

struct VoiceVolumes {
    float cycle, spot, chatter;
};

/// The bands have gaps between them, in which a voice counts as far away.
VoiceVolumes VolumesAtEnemyDistance() {
    // At 25.5 every test fails and the last line applies: a cycle callout plays at 0.3, and the
    // other two kinds are silent.
    const float distance = EnemyAI::distance;
    if (distance < 20) return {1, 1, 0.3f};
    if (distance <= 25) return {0.65f, 0.65f, 0.15f};
    if (distance >= 26 && distance <= 30) return {0.45f, 0.45f, 0.1f};
    if (distance >= 31 && distance <= 35) return {0.4f, 0.4f, 0.5f};
    return {0.3f, 0, 0};
}

bool LevelHasNoCallouts() {
    return SelectedLevelIsAmong({3, 6, 9, 12, 16, 19, 22, 28});
}

}  // namespace

void SoundEffectsHelper::MakeSound(const SoundPtr& clip) {
    if (!clip) return;
    // The quieter volume goes by the clip's own name and applies to this copy alone; the placed
    // one keeps `Volume`.
    audioSource->PlayOnce(clip, clip->name() == "Die1" || clip->name() == "Die2" ? kQuietDeathVolume : 1);
    Audio::PlayAtPoint(clip, object().position(), Volume);
}

void SoundEffectsHelper::PlayerMovementSounds() {
    MakeSound(Random().Pick(std::array{Alright, AsYouWish, YesSir, Affirmative}));
}

void SoundEffectsHelper::PlayerAttackSounds() {
    MakeSound(Random().Int(0, 3) == 0 ? Attack : EnemySpotted);
}

void SoundEffectsHelper::MeeleDieSoundeffect() {
    Schedule(&SoundEffectsHelper::Die1Effect, kMeleeDeathDelay);
}

void SoundEffectsHelper::HeadShootEffect() {
    MakeSound(HeadShoot);
    Show(HeadShootObj, true);
    if (TextIncrementer::Instance) TextIncrementer::Instance->Reset();
}

void SoundEffectsHelper::RPGBlastEffect() {
    if (!std::exchange(RPGBlastOnlyOnce, false)) return;
    MakeSound(RPGBlast);
    Schedule(&SoundEffectsHelper::ActiveRPGSound, kBlastGap);
}

void SoundEffectsHelper::GermanCommuncationSoundEffect() {
    // Noted so that a later spotting callout knows there is chatter to stop.
    GermanCommunicationClipRef = GermanCommuncationSound;
    audioSource->PlayOnce(GermanCommuncationSound, VolumesAtEnemyDistance().chatter);
}

void SoundEffectsHelper::CallOut(const SoundPtr& clip) {
    // Leaving before HandlingEnemySounds also means that no new cycle starts on these levels.
    if (LevelHasNoCallouts()) return;
    HandlingEnemySounds();
    audioSource->PlayOnce(clip, VolumesAtEnemyDistance().cycle);
}

void SoundEffectsHelper::CallOutOnSpotting(const SoundPtr& clip) {
    if (LevelHasNoCallouts()) return;
    // Stopping comes before PlayOnce, or it would cut off the new callout.
    if (std::exchange(GermanCommunicationClipRef, nullptr)) audioSource->Stop();
    audioSource->PlayOnce(clip, VolumesAtEnemyDistance().spot);
}

const SoundPtr& SoundEffectsHelper::TakeCallout() {
    // From 0 this returns GetDown and leaves 1; from 5, or out of range, it returns cc_de_ya and
    // leaves 0.
    const std::array rotation{&GetDown, &GoThere, &CircleParameter, &OpenFire, &no_c_nos};
    if (random >= 0 && random < std::ssize(rotation)) return *rotation[random++];
    random = 0;
    return cc_de_ya;
}

void SoundEffectsHelper::EnemySpotPlayer() {
    CallOutOnSpotting(TakeCallout());
}

void SoundEffectsHelper::HandlingEnemySounds() {
    StartRoutine(&SoundEffectsHelper::EnableEnemySounds);
}

void SoundEffectsHelper::StopEnemySounds() {
    StopRoutine(&SoundEffectsHelper::EnableEnemySounds);
}

Routine SoundEffectsHelper::EnableEnemySounds() {
    // Starting with `random` at 0, this makes it 1, so GoThere comes first and leaves 2; the next
    // run makes that 3 for OpenFire, and the one after 5 for cc_de_ya, which resets it to 0.
    ++random;
    co_await Wait(kCalloutGap);
    CallOut(TakeCallout());  // The run that this starts moves `random` on once more.
}

void SoundEffectsHelper::DifferentEnemySound2() {
    EnemyAI::AttackingSound = false;
    Schedule(&SoundEffectsHelper::EnableAttackingSound, kAttackingSoundGap);
}

void SoundEffectsHelper::EnableAttackingSound() {
    EnemyAI::AttackingSound = true;
}

}  // namespace bw
