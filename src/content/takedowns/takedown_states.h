#pragma once

#include "content/weapons/gun_models.h"
#include "engine/animation/graph.h"

namespace bw {

/// Adds the sneaking walk and the three takedowns to the player's first layer. They can be entered from
/// every state that it has so far.
void AddTakedownStates(GraphLayer& body);

/// Adds the other side of them to a soldier's first layer.
void AddVictimStates(GraphLayer& body, Hold hold);

}  // namespace bw
