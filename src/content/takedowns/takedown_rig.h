#pragma once

#include "content/people/person.h"
#include "content/player/player_rig.h"

namespace bw {

/// Gives the player both takedowns, with their weapons and their camera.
void RigTakedowns(const PlayerRig& rig, const Person& person);

/// Adds the place behind a soldier from which he can be taken down.
void AddStealthTrigger(Object& soldier);

}  // namespace bw
