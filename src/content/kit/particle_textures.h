#pragma once

#include "engine/render/texture.h"

/// White shapes for particles to colour. The plain soft dot is an emitter's default.
namespace bw::ParticleTextures {

/// A billow of smoke or dust.
const TexturePtr& Puff();
/// A star with uneven rays, for muzzle flashes and the core of a blast.
const TexturePtr& Flash();
/// A hard-edged splinter of stone, wood or glass.
const TexturePtr& Chip();

}  // namespace bw::ParticleTextures
