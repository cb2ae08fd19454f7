#pragma once

#include "engine/animation/graph.h"

namespace bw {

// The clips of the first-person rig, by the animator that plays them.

/// The camera object's bob: "Idle", "Walking" and "Sprinting" by their flags. Each step calls the
/// footsteps beside it.
GraphPtr RigBobGraph();

/// The main camera's own turns: switching, jumping, landing, reloading and swinging.
GraphPtr RigCameraGraph();

/// A weapon object's lowering for a sprint and for a switch. It moves the node "Lowered".
GraphPtr WeaponCarryGraph();

/// How a weapon is handled: raising, firing, reloading, loading round by round, blows and throws. It
/// moves the node "Action", and the node "Magazine" below it when there is one.
GraphPtr WeaponActionGraph(float reloadSeconds, bool thrown);

/// The weapon pivot's start and landing of a jump, written into its `animOffsetTarg`.
GraphPtr WeaponJumpGraph();

}  // namespace bw
