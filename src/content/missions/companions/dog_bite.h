#pragma once

#include "content/weapons/gun_models.h"
#include "engine/animation/graph.h"

namespace bw {

/// Adds "DogBite" to a soldier's first layer: he turns to the dog and struggles with it on his arm.
void AddDogBiteState(GraphLayer& body, Hold hold);

}  // namespace bw
