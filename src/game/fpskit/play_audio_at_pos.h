#pragma once

#include "engine/audio/sound_source.h"

namespace bw {

/// The first-person kit's placed one-shot. It is silent on purpose: it plays nothing and returns none.
struct PlayAudioAtPos {
    static Ref<SoundSource> PlayClipAt(const SoundPtr& /*clip*/, Vec3 /*pos*/, float /*vol*/, float /*blend*/,
                                       float /*pitch*/, float /*minDist*/, float /*maxDist*/) {
        return nullptr;
    }
};

}  // namespace bw
