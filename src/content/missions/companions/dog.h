#pragma once

#include "engine/scene/object.h"

namespace bw {

struct PlayerRig;

/// The dog's body with its clips, and no mind.
Object& BuildDogFigure();

/// The dog at the player's heel. This also gives the player its sight and its button; do it before he wakes.
/// The scene needs a navigation mesh.
Object& BuildDog(const PlayerRig& rig);

}  // namespace bw
