#pragma once

#include "engine/render/particle_emitter.h"

namespace bw {

/// A spray to be seen close up: drops that fly along the new child's forward, and a mist. Play it.
ParticleEmitter& AddBloodSpray(Object& parent);

}  // namespace bw
