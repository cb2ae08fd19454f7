/*
 * Makes a sound's samples on the first request and keeps them for later ones.
 */
#include "engine/audio/sound.h"

#include <cmath>

namespace bw {

Sound::Sound(std::string name, float length, std::function<Samples()> make, int rate)
    : name_(std::move(name)), length_(std::max(length, 0.0f)), rate_(rate), make_(std::move(make)) {}

const Sound::Samples& Sound::samples() const {
    std::call_once(made_, [this] {
        if (make_) samples_ = make_();
        // Half a second at 44100 gives 22050 samples, with zeros filling any shortfall, even when
        // there is no make function.
        samples_.resize(std::lround(static_cast<double>(length_) * rate_));
    });
    return samples_;
}

}  // namespace bw
