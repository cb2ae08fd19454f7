#pragma once

#include <memory>
#include <span>

#include <AL/al.h>

#include "engine/audio/audio.h"

namespace bw {

/// Samples handed over to OpenAL.
class AlBuffer {
public:
    AlBuffer(std::span<const float> samples, int rate);
    AlBuffer(const AlBuffer&) = delete;
    AlBuffer& operator=(const AlBuffer&) = delete;
    ~AlBuffer() { alDeleteBuffers(1, &name_); }

    ALuint name() const { return name_; }

private:
    ALuint name_ = 0;
};

/// An OpenAL source that follows one of the world's running sounds.
class AlVoice {
public:
    AlVoice(const Audio::Heard& heard, std::shared_ptr<const AlBuffer> buffer);
    AlVoice(const AlVoice&) = delete;
    AlVoice& operator=(const AlVoice&) = delete;
    ~AlVoice() { alDeleteSources(1, &name_); }

    std::uint64_t id() const { return id_; }
    void Follow(const Audio::Heard& heard);
    /// Call in place of Follow once the sound is not wanted; true when the voice can go without a click.
    bool WindDown();

private:
    bool IsIn(ALint state) const;

    std::uint64_t id_;
    ALuint name_ = 0;
    std::shared_ptr<const AlBuffer> buffer_;
    /// OpenAL has no delayed start, so a sound scheduled ahead is queued behind silence.
    std::unique_ptr<AlBuffer> lead_;
    bool nearEnd_ = false;
    bool fadedOut_ = false;
};

}  // namespace bw
