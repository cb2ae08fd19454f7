#include "engine/speech/speech.h"

#include <future>
#include <optional>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/sound_output.h"
#include "engine/scene/world.h"
#include "engine/speech/reading.h"

namespace bw {
namespace {

/// Has one line at a time read on another thread, and plays the latest.
class Narrator final : public Service {
public:
    void Speak(std::string_view text) {
        Silence();
        waiting_ = text;
    }

    void Silence() {
        waiting_.reset();
        wanted_ = false;
        Audio::StopSpoken();
    }

    void FinishFrame() override {
        if (reading_.valid()) {
            if (reading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
            SoundPtr line = reading_.get();
            if (wanted_) Audio::PlaySpoken(std::move(line));
        }
        if (!waiting_) return;
        reading_ = std::async(std::launch::async, ReadAloud, *std::exchange(waiting_, {}));
        wanted_ = true;
    }

    void OnSceneCleared() override { Silence(); }

private:
    std::optional<std::string> waiting_;
    std::future<SoundPtr> reading_;
    bool wanted_ = false;  ///< Whether the line being read is still to be spoken.
};

}  // namespace

void Speech::Speak(std::string_view text) {
    if (SoundOutput::Exists()) Use<Narrator>().Speak(text);
}

void Speech::Silence() {
    if (SoundOutput::Exists()) Use<Narrator>().Silence();
}

}  // namespace bw
