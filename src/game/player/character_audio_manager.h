#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_source.h"

namespace bw {

class StateManager;

/// The player's own sounds. They play only while the "Sound" setting is on.
class CharacterAudioManager final : public Component {
public:
    struct AudioClipsList {
        std::string name;
        SoundPtr clip;
    };

    static inline Ref<CharacterAudioManager> Instance;

    Ref<SoundSource> gunSounds;
    Ref<SoundSource> runFoley;  ///< A loop; the volume it starts with is its loudest.
    Ref<SoundSource> Reloading;
    Ref<SoundSource> footStep1, footStep2;
    std::vector<SoundPtr> footStepClips;
    Ref<SoundSource> effectsSource;
    std::vector<AudioClipsList> effectsList;
    float walkThreshold = 0.5f;  ///< Seconds between steps.
    float runThreshold = 0.3f;

    bool RunSoundFoot = true;  ///< Footsteps may sound.
    bool OnlyOnce = true;      ///< The reload may sound.

    void Init();
    void Tick();
    void PlayFootStep();
    void PlayGunSound();
    void PlayEffect(std::string_view name);

private:
    void PlayReloadOnce();
    void PaceFootSteps(float interval);

    Ref<StateManager> states;
    float footStepTimer = 0;
    float startingVolumeRun = 0;
    float characterMovement = 0;
};

}  // namespace bw
