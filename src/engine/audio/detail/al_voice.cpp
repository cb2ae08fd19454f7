#include "engine/audio/detail/al_voice.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace bw {
namespace {

/// The device and the world's clock may be this many seconds apart. A sound that is late by less still
/// gets its attack, and one with less to go plays out.
constexpr double kSlack = 0.1;

}  // namespace

AlBuffer::AlBuffer(std::span<const float> samples, int rate) {
    std::vector<std::int16_t> coarse(samples.size());
    std::ranges::transform(samples, coarse.begin(), [](float sample) {
        return static_cast<std::int16_t>(Clamp(sample, -1, 1) * 32767);
    });
    alGenBuffers(1, &name_);
    alBufferData(name_, AL_FORMAT_MONO16, coarse.data(),
                 static_cast<ALsizei>(coarse.size() * sizeof(std::int16_t)), rate);
}

AlVoice::AlVoice(const Audio::Heard& heard, std::shared_ptr<const AlBuffer> buffer)
    : id_(heard.id), buffer_(std::move(buffer)) {
    alGenSources(1, &name_);
    alSourcei(name_, AL_SOURCE_RELATIVE, AL_TRUE);
    const auto enqueue = [&](const AlBuffer& next) {
        const ALuint nextName = next.name();
        alSourceQueueBuffers(name_, 1, &nextName);
    };
    const int rate = heard.sound->rate();
    if (const double silence = -heard.time * heard.pitch * rate; silence >= 1) {
        lead_ = std::make_unique<AlBuffer>(std::vector<float>(static_cast<size_t>(silence)), rate);
        enqueue(*lead_);
    }
    enqueue(*buffer_);
    if (heard.time > kSlack) alSourcef(name_, AL_SEC_OFFSET, static_cast<float>(heard.time));
    Follow(heard);
}

void AlVoice::Follow(const Audio::Heard& heard) {
    nearEnd_ = !heard.loops && heard.sound->length() - heard.time < kSlack;
    fadedOut_ = false;
    alSourcei(name_, AL_LOOPING, heard.loops && !lead_);
    alSourcef(name_, AL_GAIN, heard.gain);
    // OpenAL is right-handed: its listener faces -z.
    alSource3f(name_, AL_POSITION, heard.direction.x, heard.direction.y, -heard.direction.z);
    if (heard.pitch <= 0) return alSourcePause(name_);
    alSourcef(name_, AL_PITCH, heard.pitch);
    if (IsIn(AL_INITIAL) || IsIn(AL_PAUSED)) alSourcePlay(name_);
}

bool AlVoice::WindDown() {
    if (!IsIn(AL_PLAYING)) return true;
    if (nearEnd_) return false;
    alSourcef(name_, AL_GAIN, 0);  // OpenAL ramps a change of gain, but not a stop.
    return std::exchange(fadedOut_, true);
}

bool AlVoice::IsIn(ALint state) const {
    ALint present = 0;
    alGetSourcei(name_, AL_SOURCE_STATE, &present);
    return present == state;
}

}  // namespace bw
