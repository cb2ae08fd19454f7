#pragma once

#include "content/kit/mesh_builder.h"
#include "content/people/body/outfit.h"

// The steps that build a person's mesh, in the figure's axes and at rest.
namespace bw {

void AddTrunk(MeshBuilder& mesh, const Outfit& outfit);
/// Belts, straps, pouches and packs.
void AddGear(MeshBuilder& mesh, const Outfit& outfit);
void AddHead(MeshBuilder& mesh, const Outfit& outfit);
void AddHat(MeshBuilder& mesh, const Outfit& outfit);

// These draw the right limb and skin it to the bones of `side`; the caller mirrors.
void AddArm(MeshBuilder& mesh, const Outfit& outfit, float side);
void AddLeg(MeshBuilder& mesh, const Outfit& outfit, float side);

}  // namespace bw
