/*
 * Registers a listener with the Soundscape each time it is enabled.
 */
#include "engine/audio/sound_listener.h"

#include "engine/audio/detail/soundscape.h"
#include "engine/scene/world.h"

namespace bw {

void SoundListener::OnEnabled() {
    Use<Soundscape>().AddListener(*this);
}

}  // namespace bw
