#pragma once

#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/scene/clock.h"

namespace bw {

/// Slows the scene's sounds down with its time. Sources that appear later keep their pitch.
class GettingAllTheAudioclips final : public Component {
public:
    static inline Ref<GettingAllTheAudioclips> Instance;

    std::vector<Ref<SoundSource>> audioClips;

    void EffectSound() {
        for (const Ref<SoundSource>& source : audioClips) {
            if (source) source->pitch = Clock::Scale();
        }
    }

private:
    void OnCreate() override {
        Instance = this;
        audioClips = FindAll<SoundSource>();
    }
};

}  // namespace bw
