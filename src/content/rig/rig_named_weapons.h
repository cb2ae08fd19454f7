#pragma once

#include "content/weapons/gun_models.h"
#include "engine/scene/object.h"

namespace bw {

class WeaponBehavior;

// The parts of the weapons that behave in a way of their own (see WeaponName), fitted to a gun that is
// already in the weapon's hands. Places are in the gun's own axes.

/// The rocket in the launcher's mouth, which goes with each shot and comes back once another is carried.
void FitRocket(WeaponBehavior& weapon, Object& gun, Vec3 muzzle);
/// Barrels round the bore that turn, and whir, while the trigger is held.
void FitRotaryBarrels(WeaponBehavior& weapon, Object& gun, Vec3 bore);
/// A ring of cartridge heads in the back of a cylinder, shown one by one as each goes in.
void FitCartridges(WeaponBehavior& weapon, Object& gun, Vec3 rearFace, float ring, const MeshPtr& cartridge);
/// The shell that the off hand brings to the loading port.
void FitShotgunShell(WeaponBehavior& weapon, Object& gun, Vec3 port);
/// The clip that flies out of the port at each reload, and the ring of the last round.
void FitRifleClip(WeaponBehavior& weapon, Object& gun, Vec3 port);

/// A rocket that bursts on whatever it meets.
Object& BuildRigRocket();
/// A grenade from the launcher, which bursts on whatever it meets.
Object& BuildLauncherGrenade();

}  // namespace bw
