#pragma once

#include "engine/audio/sound_source.h"

namespace bw {

/// A camera that raises the alarm.
class SurvalanceCamera final : public Component {
public:
    Ref<SoundSource> AlarmSound;

    void DestroyModel() {}
};

}  // namespace bw
