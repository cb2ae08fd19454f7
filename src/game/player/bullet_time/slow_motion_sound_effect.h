#pragma once

#include "engine/audio/sound_source.h"

namespace bw {

/// The sounds of time slowing down and coming back.
class SlowMotionSoundEffect final : public Component {
public:
    static inline Ref<SlowMotionSoundEffect> Instance;

    Ref<Object> In, Between, Out;  ///< Each has a sound source.

    void SlowStart() { In->Get<SoundSource>()->Play(); }
    void BetweenSound() { Between->Get<SoundSource>()->Play(); }
    void SlowEnd() {
        Between->Get<SoundSource>()->Stop();
        Out->Get<SoundSource>()->Play();
    }

private:
    void OnStart() override { Instance = this; }
};

}  // namespace bw
