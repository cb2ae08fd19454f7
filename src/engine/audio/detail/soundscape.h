#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/service.h"

namespace bw {

/// One running sound.
struct Voice {
    enum class Kind {
        Clip,     ///< The clip of `source`.
        OneShot,  ///< On `source`.
        Point,
        Speech,  ///< Flat, and everything else is turned down for it.
    };

    Kind kind = Kind::Point;
    SoundPtr sound;
    Ref<SoundSource> source;
    Vec3 point;
    float volume = 1;
    double startsAt = 0;  ///< On the audio clock.
    double time = 0;      ///< Seconds into the sound.
    bool paused = false;
    std::uint64_t id = 0;

    bool loops() const { return kind == Kind::Clip && source && source->loops; }
    /// Its source is gone or has been given another clip.
    bool orphaned() const {
        return kind == Kind::Clip ? !source || source->clip != sound : kind == Kind::OneShot && !source;
    }
};

/// What sounds in a world, and how the listener gets it.
class Soundscape final : public Service {
public:
    Soundscape() : Service(Order::Sound) {}

    std::vector<Voice> voices;
    float volume = 1;
    bool paused = false;

    double Now() const;
    /// A voice without a sound is dropped.
    void Start(Voice voice);
    void AddListener(SoundListener& listener);
    std::vector<Audio::Heard> Hear() const;

    void FinishFrame() override;
    void OnSceneCleared() override;

private:
    float PitchOf(const Voice& voice) const;
    const Object* Ears() const;

    std::vector<Ref<SoundListener>> listeners_;
    std::uint64_t lastId_ = 0;
    double advancedTo_ = 0;
    double lead_ = 0;       ///< What the clock has gained on real time by keeping up with fast game time.
    float background_ = 1;  ///< The gain of all but speech.
};

}  // namespace bw
