#pragma once

#include "content/weapons/gun_models.h"

namespace bw {

/// The rig's guns that the shop does not sell.
enum class RigGun { Revolver, HeavyRevolver, TrenchGun, RevolvingLauncher, RotaryGun, Crossbow };

/// Built on first use. The rotary gun comes without its barrels, which turn on their own node. The
/// crossbow's muzzle is the front of its track.
const GunModel& ModelOf(RigGun gun);

// In metres, each along +z.
/// The barrels of the rotary gun around their axis, which is the gun's bore.
MeshPtr RotaryBarrelsMesh();
/// The head of a cartridge in a cylinder, seen from behind.
MeshPtr CartridgeMesh(float radius);
/// A shotgun shell, brass at its head.
MeshPtr ShotgunShellMesh();
/// The empty clip that the clip-fed rifle throws out.
MeshPtr RifleClipMesh();
/// A round of the revolving launcher, nose first.
MeshPtr LauncherRoundMesh();

}  // namespace bw
