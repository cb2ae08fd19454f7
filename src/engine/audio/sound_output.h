#pragma once

#include <memory>
#include <vector>

namespace bw {

/// Makes the current world audible. It only reads the world, so play is the same without it. A program
/// has at most one.
class SoundOutput {
public:
    enum class Device {
        Default,   ///< When it does not open: one warning, and silence.
        Loopback,  ///< Mixes into memory; see Render.
    };

    static constexpr int kRate = 44100;
    /// When more sounds run than this, the quietest are left out.
    static constexpr int kVoiceLimit = 48;

    explicit SoundOutput(Device device = Device::Default);
    ~SoundOutput();

    /// Whether an output with a working device exists.
    static bool Exists();

    /// Call after each World::Step.
    void Update();
    /// The next `seconds` of a loopback mix, left and right samples in turn.
    std::vector<float> Render(float seconds);

private:
    class Player;

    std::unique_ptr<Player> player_;
};

}  // namespace bw
