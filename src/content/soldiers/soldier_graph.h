#pragma once

#include <string_view>

#include "content/weapons/gun_models.h"
#include "engine/animation/graph.h"

namespace bw {

/// What a sentry can do at a waypoint.
enum class Gesture { Search, Signal, Talk, WipeBrow, Stretch };

/// The name of its animation state.
std::string_view StateOf(Gesture gesture);

/// The graph of every soldier with this in his hands; built on first use. Its first layer moves the whole
/// body and the second the arms. SoldierPoser feeds it.
GraphPtr SoldierGraph(Hold hold);

/// Adds a state to the first layer in which the arms have no business of their own, for good: a death, or
/// the victim's part in a takedown.
GraphState& AddLastState(GraphLayer& body, std::string name, Motion motion);

}  // namespace bw
