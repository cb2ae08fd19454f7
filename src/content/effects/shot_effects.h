#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace bw {

class ParticleEmitter;

/// Adds flash, smoke and tracer at a gun's muzzle, which looks along the barrel; `size` is 1 for a rifle.
/// Play each of the returned emitters for a shot.
std::vector<Ref<ParticleEmitter>> AddMuzzleFlash(Object& muzzle, float size, bool tracer = true);

/// The cones of a muzzle flash, along +z from the muzzle; `size` is 1 for a rifle held at the eye.
MeshPtr MuzzleFlashMesh(float size);
/// The look of a flash: unlit, adding its light to what lies behind.
Material Glowing();

/// The template of a spent casing, to be pushed out of a gun.
Object& BuildCasing();

}  // namespace bw
