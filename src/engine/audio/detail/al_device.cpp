/*
 * Opens an OpenAL device, real or loopback, makes a context current on it, and tears both down in
 * reverse order.
 */
#include "engine/audio/detail/al_device.h"

#define AL_ALEXT_PROTOTYPES
#include <stdexcept>
#include <vector>

#include <AL/al.h>
#include <AL/alext.h>

namespace bw {

// The members' order matters: loopback_ is declared first because choosing how to open device_
// reads it.
AlDevice::AlDevice(SoundOutput::Device kind)
    : loopback_(kind == SoundOutput::Device::Loopback),
      device_(loopback_ ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr)) {
    if (!device_) throw std::runtime_error("no sound device could be opened");

    // The limiter keeps a volley of loud sounds from clipping.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (loopback_) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, SoundOutput::kRate, ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    // A zero ends OpenAL's attribute list.
    attributes.push_back(0);
    context_ = alcCreateContext(device_, attributes.data());
    if (!context_) {
        // The destructor does not run when a constructor throws, so the device is closed here.
        alcCloseDevice(device_);
        throw std::runtime_error("the sound device could not be set up");
    }
    alcMakeContextCurrent(context_);
    alDistanceModel(AL_NONE);  // The world works out every gain.
}

AlDevice::~AlDevice() {
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void AlDevice::Render(std::span<float> samples) {
    // OpenAL counts frames, not floats: 882 floats are 441 stereo frames.
    if (loopback_) alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace bw
