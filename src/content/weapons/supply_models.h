#pragma once

#include "engine/render/mesh.h"

namespace bw {

/// A spent cartridge along z, about its middle; larger than life so that it shows in flight.
MeshPtr CasingMesh();
/// Along +z, with the base of its warhead at the origin: at a launcher's muzzle, only the warhead shows.
MeshPtr RocketMesh();
/// A medical chest that stands on its origin, 0.5 m wide.
MeshPtr HealthPickupMesh();
/// An open crate of cartridges that stands on its origin, 0.6 m wide.
MeshPtr AmmunitionPickupMesh();

}  // namespace bw
