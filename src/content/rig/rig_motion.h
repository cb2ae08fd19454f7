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

/// How a weapon is handled.
struct WeaponMoves {
    float reloadSeconds = 1.75f;  ///< From "Reload" until the weapon is back at rest or loads round by round.
    bool thrown = false;
    /// A pair of guns fires the right with "Fire" and the left with "Fire2"; one gun moves "Action" for both.
    bool twin = false;
};

/// Raising, firing, reloading, loading round by round, blows and throws. It moves the node "Action", the
/// node "Magazine" below it when there is one, and "Right" and "Left" of a pair.
GraphPtr WeaponActionGraph(const WeaponMoves& moves);

/// Barrels that turn for as long as their animator is enabled. It turns the node "Barrels".
GraphPtr BarrelSpinGraph();

/// The weapon pivot's start and landing of a jump, written into its `animOffsetTarg`.
GraphPtr WeaponJumpGraph();

}  // namespace bw
