#pragma once

#include "content/people/person.h"

namespace bw {

class HandleShooting;
class WeaponManager;

/// Rigs all eighteen guns on the player, with their poses, effects and sounds, as the slots of `weapons`.
void RigWeapons(const Person& person, WeaponManager& weapons, HandleShooting& firearm);

}  // namespace bw
