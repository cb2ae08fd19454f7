#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace bw {

/// How a placed sound fades between its near and far distance.
enum class Falloff {
    Natural,  ///< Half as loud at twice the distance, dying away over the last quarter.
    Even,
};

/// Plays one clip, and any number of one-shots over it, from its object's place.
///
/// Only a live source plays: disabling or hiding it stops everything. Sound runs on real time. The
/// settings can change at any moment and apply to one-shots too.
class SoundSource final : public Component {
public:
    /// Changing it stops the clip that plays.
    SoundPtr clip;
    bool loops = false;
    /// Starts the clip each time the source becomes live.
    bool playOnEnable = false;
    bool muted = false;
    float volume = 1;  ///< 0..1.
    float pitch = 1;   ///< Also the speed; at 0 the sound stands still.
    /// 0 is flat, the same everywhere; 1 comes wholly from the object's place.
    float positional = 0;
    float nearDistance = 1;   ///< Full volume within it.
    float farDistance = 500;  ///< Silent beyond it.
    Falloff falloff = Falloff::Natural;

    SoundSource() { SetStepOrder(kEngineStepOrder); }

    /// Starts the clip from its beginning, or from where it was paused. Without a clip nothing sounds.
    void Play();
    /// Starts the clip when Audio::Now() reaches `audioTime`; it counts as playing from this call.
    void PlayAt(double audioTime);
    /// Plays `sound` once, over whatever else plays. None is harmless.
    void PlayOnce(SoundPtr sound, float volumeScale = 1);
    /// Holds the clip and the one-shots until Resume or Play.
    void Pause();
    void Resume();
    void Stop();

    /// The clip or a one-shot runs, heard or not.
    bool playing() const;

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
};

}  // namespace bw
