#pragma once

#include "content/people/look.h"
#include "engine/scene/object.h"

// Each stands on his origin and faces +z.
namespace bw {

/// A prisoner who stands with bound hands until `release` is shown, and then follows `player` to `place`,
/// given in the player's axes. Shots pass through him. `variant` tells apart those who are held together.
Object& BuildHostage(Look look, Object& player, Vec3 place, Object& release, int variant = 0);

/// The enemy's scientist, whom one shot kills.
Object& BuildScientist();
/// Whether that shot has come.
bool IsScientistDead(const Object& scientist);

}  // namespace bw
