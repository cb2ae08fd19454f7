/*
 * Plays the world's running sounds on an OpenAL device. Each Update picks the loudest sounds, lets
 * existing voices follow them, starts voices for new ones and winds down the rest. Sample buffers
 * are shared between voices and may be made on another thread, in which case the voice starts in a
 * later Update. If the device does not open, there is no player and the world runs on in silence.
 */
#include "engine/audio/sound_output.h"

#include <algorithm>
#include <future>
#include <list>

#include "engine/audio/detail/al_device.h"
#include "engine/audio/detail/al_voice.h"
#include "engine/core/log.h"
#include "engine/scene/clock.h"

namespace bw {
namespace {

constexpr float kFaintestGain = 0.002f;
/// A scheduled sound gets its voice this many seconds ahead.
constexpr double kLookAhead = 0.25;
/// The samples of a sound longer than this are made off the frame, and it joins in when they are ready.
constexpr float kLongSound = 2.0f;

int workingOutputs = 0;

/// The running sounds that deserve a voice.
std::vector<Audio::Heard> Loudest() {
    std::vector<Audio::Heard> sounds = Audio::Running();
    std::erase_if(sounds, [](const Audio::Heard& heard) {
        // A loop gets no voice ahead of its start, since AlVoice does not loop while silence is
        // queued before the sound.
        return heard.gain < kFaintestGain || heard.time < (heard.loops ? 0 : -kLookAhead);
    });
    // Of equally loud ones, the newer stays.
    std::ranges::sort(sounds, std::greater{}, [](const Audio::Heard& heard) {
        return std::pair{heard.gain, heard.id};
    });
    if (sounds.size() > SoundOutput::kVoiceLimit) sounds.resize(SoundOutput::kVoiceLimit);
    return sounds;
}

}  // namespace

class SoundOutput::Player {
public:
    // If the device throws, the count stays untouched, as neither this body nor the destructor
    // runs.
    explicit Player(Device kind) : device_(kind) { ++workingOutputs; }
    ~Player() { --workingOutputs; }

    AlDevice& device() { return device_; }

    void Update() {
        std::vector<Audio::Heard> wanted = Loudest();
        // A frame that took no real time holds every voice, and no new one is begun.
        const bool suspended = Clock::RealFrameTime() == 0;
        for (Audio::Heard& heard : wanted) {
            if (suspended) heard.pitch = 0;
            if (const auto voice = std::ranges::find(voices_, heard.id, &AlVoice::id);
                voice != voices_.end()) {
                voice->Follow(heard);
            } else if (auto buffer = heard.pitch > 0 ? BufferOf(heard.sound) : nullptr) {
                voices_.emplace_back(heard, std::move(buffer));
            }
        }
        // Only unwanted voices are wound down, and one may need several updates before it can go.
        voices_.remove_if([&](AlVoice& voice) {
            return std::ranges::find(wanted, voice.id(), &Audio::Heard::id) == wanted.end() &&
                   voice.WindDown();
        });
        // A count of 1 means that only this entry still holds the sound. Waiting for ready matters
        // because destroying an unfinished async future would block the frame.
        uploads_.remove_if(
            [](const Upload& upload) { return upload.sound.use_count() == 1 && upload.ready(); });
    }

private:
    struct Upload {
        SoundPtr sound;
        std::future<std::shared_ptr<AlBuffer>> making;
        std::shared_ptr<const AlBuffer> buffer;

        bool ready() const {
            return !making.valid() || making.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
        }
    };

    /// None while its samples are being made.
    std::shared_ptr<const AlBuffer> BufferOf(const SoundPtr& sound) {
        auto upload = std::ranges::find(uploads_, sound, &Upload::sound);
        if (upload == uploads_.end()) {
            // The entry's own SoundPtr keeps the sound alive for the task; capturing another would
            // raise the use count checked in Update.
            const auto make = [made = sound.get()] {
                return std::make_shared<AlBuffer>(made->samples(), made->rate());
            };
            // On a loopback device the samples are always made in place, so what is rendered does
            // not depend on a thread's timing.
            const bool offFrame = sound->length() > kLongSound && !device_.loopback();
            upload = uploads_.insert(
                upload, {sound, std::async(offFrame ? std::launch::async : std::launch::deferred, make)});
        }
        // A deferred task counts as ready and runs inside get(), on this thread. get() may be
        // called only once, so its result is kept.
        if (!upload->buffer && upload->ready()) upload->buffer = upload->making.get();
        return upload->buffer;
    }

    // Members are destroyed in reverse: voices first, then the buffers they use, and the device
    // last.
    AlDevice device_;
    std::list<Upload> uploads_;
    std::list<AlVoice> voices_;
};

SoundOutput::SoundOutput(Device device) {
    try {
        player_ = std::make_unique<Player>(device);
    } catch (const std::runtime_error& failure) {
        Log::Warning("Playing without sound: ", failure.what());
    }
}

SoundOutput::~SoundOutput() = default;

bool SoundOutput::Exists() {
    return workingOutputs > 0;
}

void SoundOutput::Update() {
    if (player_) player_->Update();
}

std::vector<float> SoundOutput::Render(float seconds) {
    // Two floats for each frame, all 0 to begin with, so without a player the result is silence of
    // the right length.
    std::vector<float> samples(2 * static_cast<size_t>(Round(std::max(seconds, 0.0f) * kRate)));
    if (player_) player_->device().Render(samples);
    return samples;
}

}  // namespace bw
