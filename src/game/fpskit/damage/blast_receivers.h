#pragma once

#include "engine/scene/object.h"

namespace bw {

class SoundSource;
class WeaponEffects;

/// What the kit's two explosives share about the things they reach.
namespace BlastReceivers {

/// The rig's effects service, or none in a scene without the rig.
Ref<WeaponEffects> RigEffects();

/// The first receiver of a prop takes the damage: a breakable, another explosive, a mine, a hanging prop.
void DamageProp(Object& prop, float damage);

/// A kit soldier's body, and then the body part on the same object, take the damage of an explosion.
void DamageSoldierPart(Object& part, float damage, Vec3 origin, Ref<Object> attacker);

/// Shows or hides what draws the device, but not its particles.
void ShowModels(Object& device, bool shown);

/// Plays the device's blast on its sound source at a pitch that follows the time scale; none is harmless.
void PlayBlastSound(Ref<SoundSource> source);

/// Whether the device's blast sound, if any, is over.
bool SoundOver(Ref<SoundSource> source);

}  // namespace BlastReceivers

}  // namespace bw
