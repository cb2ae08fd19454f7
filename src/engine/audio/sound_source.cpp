/*
 * Turns each call on a source into a change to the voice list held by the Soundscape. The source
 * keeps only settings, so whether it plays or is paused is read back by searching that list for
 * voices that point to it. Clips and one-shots both begin in Soundscape::Start, and only for a
 * live source.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>

#include "engine/audio/detail/soundscape.h"
#include "engine/scene/world.h"

namespace bw {
namespace {

std::vector<Voice>& Voices() {
    return Use<Soundscape>().voices;
}

bool IsOn(const Voice& voice, const SoundSource& source) {
    return voice.source.get() == &source && !voice.orphaned();
}

void SetPaused(const SoundSource& source, bool paused) {
    for (Voice& voice : Voices()) {
        if (IsOn(voice, source)) voice.paused = paused;
    }
}

}  // namespace

void SoundSource::Play() {
    // Must be read before Resume, which clears the paused flags; after it a held clip would look
    // like a running one and start over.
    const bool held = std::ranges::any_of(Voices(), [&](const Voice& voice) {
        return IsOn(voice, *this) && voice.kind == Voice::Kind::Clip && voice.paused;
    });
    Resume();
    if (!held) PlayAt(Audio::Now());
}

void SoundSource::PlayAt(double audioTime) {
    if (!live()) return;
    // Leaves the source at most one clip voice; its one-shots run on.
    std::erase_if(Voices(), [&](const Voice& voice) {
        return voice.source.get() == this && voice.kind == Voice::Kind::Clip;
    });
    Use<Soundscape>().Start(
        {.kind = Voice::Kind::Clip, .sound = clip, .source = this, .startsAt = audioTime});
}

void SoundSource::PlayOnce(SoundPtr sound, float volumeScale) {
    if (!live()) return;
    Use<Soundscape>().Start(
        {.kind = Voice::Kind::OneShot, .sound = std::move(sound), .source = this, .volume = volumeScale});
}

void SoundSource::Pause() {
    SetPaused(*this, true);
}

void SoundSource::Resume() {
    SetPaused(*this, false);
}

void SoundSource::Stop() {
    // Takes orphaned voices too, which IsOn passes over.
    std::erase_if(Voices(), [&](const Voice& voice) { return voice.source.get() == this; });
}

bool SoundSource::playing() const {
    return std::ranges::any_of(Voices(),
                               [&](const Voice& voice) { return IsOn(voice, *this) && !voice.paused; });
}

void SoundSource::OnEnabled() {
    if (playOnEnable) Play();
}

}  // namespace bw
