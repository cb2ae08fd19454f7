#pragma once

#include "engine/animation/graph.h"

namespace bw {

// Where the lever's handle is, from the player who pulls it, before and after; and the seconds between which
// it moves.
inline const Vec3 kLeverUp{-0.14f, 1.62f, 0.5f};
inline const Vec3 kLeverDown{-0.14f, 1.08f, 0.5f};
inline constexpr float kLeverPullBegins = 0.9f;
inline constexpr float kLeverPullEnds = 1.5f;

/// Adds the states that objective points play on the player: "PlantBomb", "Pulling Lever", and "ComputerIdle"
/// for as long as he hacks. Each returns to "Locomotion" by itself.
void AddChoreStates(GraphLayer& body);

}  // namespace bw
