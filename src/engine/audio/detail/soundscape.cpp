/*
 * Keeps the list of running voices and the audio clock, and works out what the listener gets of
 * each voice. Start stamps a voice and appends it, Hear turns the list into gains and directions
 * without changing anything, and FinishFrame moves every voice on and drops the finished ones.
 * Both use PitchOf, so a paused voice is reported with pitch 0 and also stays where it is.
 */
#include "engine/audio/detail/soundscape.h"

#include <algorithm>

#include "engine/scene/clock.h"

namespace bw {
namespace {

constexpr float kHighestPitch = 3;
constexpr float kGainUnderSpeech = 0.45f;
constexpr float kDuckingPerSecond = 2.5f;

/// How a sound spreads. The defaults are those of a sound at a point.
struct Spread {
    Vec3 point;
    float positional = 1;
    float nearDistance = 1;
    float farDistance = 500;
    Falloff falloff = Falloff::Natural;

    float GainAt(float distance) const {
        if (distance <= nearDistance) return 1;
        if (distance >= farDistance) return 0;
        const float left = Fraction(farDistance, nearDistance, distance);
        // Natural falloff halves with each doubling of distance, and the factor on the right takes
        // it down to 0 over the last quarter of the range. With the defaults, distance 2 gives 1 /
        // 2, while 400 gives 1 / 400 * 0.8.
        return falloff == Falloff::Even ? left : nearDistance / distance * Saturate(left * 4);
    }
};

Spread SpreadOf(const Voice& voice) {
    const SoundSource* source = voice.source.get();
    // A voice with a source reads its place and settings afresh each time, so it follows a source
    // that moves or is changed while it sounds.
    if (!source) return {voice.point, voice.kind == Voice::Kind::Speech ? 0.0f : 1.0f};
    return {source->object().position(), source->positional, source->nearDistance, source->farDistance,
            source->falloff};
}

float LoudnessOf(const Voice& voice) {
    const SoundSource* source = voice.source.get();
    if (!source) return voice.volume;
    return source->muted ? 0 : voice.volume * Saturate(source->volume);
}

}  // namespace

double Soundscape::Now() const {
    return std::max(Clock::RealNow() + lead_, Clock::PreciseNow());
}

void Soundscape::Start(Voice voice) {
    if (!voice.sound) return;
    voice.id = ++lastId_;
    // A start in the past, such as the default 0, becomes now.
    voice.startsAt = std::max(voice.startsAt, Now());
    voices.push_back(std::move(voice));
}

void Soundscape::AddListener(SoundListener& listener) {
    // A listener that is enabled again moves to the end, which keeps the list in order of enabling
    // for Ears.
    std::erase_if(listeners_,
                  [&](const Ref<SoundListener>& known) { return !known || known.get() == &listener; });
    listeners_.emplace_back(listener);
}

std::vector<Audio::Heard> Soundscape::Hear() const {
    const Object* ears = Ears();
    std::vector<Audio::Heard> all;
    for (const Voice& voice : voices) {
        // Orphans stay in the list until FinishFrame, so they are passed over here.
        if (voice.orphaned()) continue;
        const double wait = voice.startsAt - Now();
        Audio::Heard& heard = all.emplace_back(Audio::Heard{.id = voice.id,
                                                            .sound = voice.sound,
                                                            .time = wait > 0 ? -wait : voice.time,
                                                            .pitch = PitchOf(voice),
                                                            .loops = voice.loops()});
        // Without ears the sound is still listed, at gain 0.
        if (!ears) continue;

        const Spread spread = SpreadOf(voice);
        const Vec3 offset = ears->DirectionToLocal(spread.point - ears->position());
        const float background = voice.kind == Voice::Kind::Speech ? 1 : background_;
        heard.gain = Saturate(LoudnessOf(voice)) * Lerp(1, spread.GainAt(Length(offset)), spread.positional) *
                     background * volume;
        // A sound at the ears has no side.
        constexpr float kHeadSize = 0.5f;
        const float sided = spread.positional * Saturate(Length(offset) / kHeadSize);
        // Halfway to a point straight behind, the two directions cancel out; the heard direction
        // then stays forward.
        const Vec3 direction = Normalized(Lerp(kForward, Normalized(offset), sided));
        if (direction != Vec3{}) heard.direction = direction;
    }
    return all;
}

void Soundscape::FinishFrame() {
    const double now = Now(), before = std::exchange(advancedTo_, now);
    // Keeps the largest lead seen. If game time reaches 12 while real time is at 10, the lead is
    // 2, and the clock then goes on at real speed even when game time slows.
    lead_ = std::max(lead_, Clock::PreciseNow() - Clock::RealNow());
    bool speaking = false;
    for (Voice& voice : voices) {
        const double length = voice.sound->length();
        // Counts only the part of the frame after the start: from 10 to 10.1 with a start at
        // 10.04, the voice moves 0.06 seconds times its pitch.
        voice.time += std::max(now - std::max(before, voice.startsAt), 0.0) * PitchOf(voice);
        // Wrapping keeps a loop below its length, so the removal below does not end it.
        if (voice.loops() && length > 0) voice.time = std::fmod(voice.time, length);
        speaking |= voice.kind == Voice::Kind::Speech;
    }
    std::erase_if(voices,
                  [](const Voice& voice) { return voice.orphaned() || voice.time >= voice.sound->length(); });
    // Going from 1 down to 0.45 takes 0.22 seconds.
    background_ = MoveToward(background_, speaking ? kGainUnderSpeech : 1,
                             static_cast<float>(now - before) * kDuckingPerSecond);
}

void Soundscape::OnSceneCleared() {
    // Points, speech and voices whose source is gone end here; those with a living source play on.
    std::erase_if(voices, [](const Voice& voice) { return !voice.source; });
}

float Soundscape::PitchOf(const Voice& voice) const {
    if (paused || voice.paused) return 0;
    return voice.source ? Clamp(voice.source->pitch, 0, kHighestPitch) : 1;
}

const Object* Soundscape::Ears() const {
    const auto last =
        std::find_if(listeners_.rbegin(), listeners_.rend(),
                     [](const Ref<SoundListener>& listener) { return listener && listener->live(); });
    return last == listeners_.rend() ? nullptr : &(*last)->object();
}

}  // namespace bw
