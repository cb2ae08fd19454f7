#pragma once

#include "content/interface/icons.h"
#include "content/scenery/piece_builder.h"
#include "engine/scene/object.h"

// What the things that missions are about are put together from.
namespace bw {

/// The paint of the enemy's guns and lorries.
inline constexpr Color kEnemyPaint = Color::Hex(0x66705f);

/// A child that stands still, with the textures and colliders of scenery. Each shape is built once.
Object& AddFixedPart(Object& parent, std::string name, void (*shape)(PieceBuilder&));
/// A child in plain colours that is free to move.
Object& AddMovingPart(Object& parent, std::string name, void (*shape)(MeshBuilder&), Vec3 position = {});
/// A fixed part that is hidden.
Object& AddWreck(Object& parent, void (*shape)(PieceBuilder&));

/// Runs `build`, and leaves what it adds rusty and blackened.
void Charred(PieceBuilder& piece, const std::function<void()>& build);
/// Planks or plates of this colour, flung over the ground within `reach`.
void ScatterDebris(PieceBuilder& piece, Color color, Vec2 reach, int count);

/// A child that bursts into flames about `size` metres across when it is shown, and burns on.
Object& AddFire(Object& parent, Vec3 position, float size);

/// Gives `object` an objective's marker on the map, and one on the screen `height` above it.
void MarkAsObjective(Object& object, Icon icon, float height);

}  // namespace bw
