#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace bw {

// Pieces of the first-person kit's world that a scene places: ladders, water and lifts.

/// A ladder against a wall whose face is at `foot`, for a climber who faces along `facing`; its trigger
/// reaches a little over the top, so that he gets over the wall.
Object& PlaceLadder(Vec3 foot, Vec3 facing, float height);

/// A box of water whose floor's middle is at `floor`: surfaces from above and below, and the trigger with a
/// WaterZone in which the rig wades, swims and dives.
Object& PlaceWater(Vec3 floor, Vec2 size, float depth);

/// A frame of girders, in which a lift goes from `top` metres above `bottom` down to it and back for ever,
/// with the trigger below it that crushes a man it comes down on.
Object& PlaceLift(Vec3 bottom, float top);

/// Makes the object a slab that a carrier moves and the rig stands on: its model, and a box of `size` whose
/// top lies at the object, on the world's layer, moved by its path and not by physics.
void MakeCarriedSlab(Object& slab, const MeshPtr& mesh, Vec3 size);

/// A trigger that shots and blasts pass by.
Object& AddVolume(Object& parent, std::string name, Vec3 localCentre, Vec3 size);

}  // namespace bw
