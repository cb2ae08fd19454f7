#pragma once

#include <span>

#include <AL/alc.h>

#include "engine/audio/sound_output.h"

namespace bw {

/// An open OpenAL device and its current context.
class AlDevice {
public:
    /// Throws std::runtime_error when it does not open.
    explicit AlDevice(SoundOutput::Device kind);
    AlDevice(const AlDevice&) = delete;
    AlDevice& operator=(const AlDevice&) = delete;
    ~AlDevice();

    bool loopback() const { return loopback_; }
    /// Fills `samples` with left and right in turn; only on a loopback device.
    void Render(std::span<float> samples);

private:
    bool loopback_;
    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
};

}  // namespace bw
