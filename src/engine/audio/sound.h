#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace bw {

/// A mono audio clip. Its samples are made when first asked for, so a run without sound never pays for them.
class Sound {
public:
    static constexpr int kDefaultRate = 44100;
    using Samples = std::vector<float>;

    /// `make` may run on any thread. What it returns is cut or padded to `length` seconds.
    Sound(std::string name, float length, std::function<Samples()> make, int rate = kDefaultRate);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    /// Samples a second.
    int rate() const { return rate_; }
    /// Each within -1..1. Safe to call from several threads.
    const Samples& samples() const;

private:
    std::string name_;
    float length_;
    int rate_;
    std::function<Samples()> make_;
    mutable std::once_flag made_;
    mutable Samples samples_;
};

using SoundPtr = std::shared_ptr<const Sound>;

}  // namespace bw
