#pragma once

#include <memory>
#include <vector>

#include "content/kit/patterns.h"
#include "engine/render/mesh.h"

namespace bw {

class CollisionMesh;
class Object;

/// The layer of everything that is part of the place.
inline constexpr int kSceneryLayer = 10;

/// What a shot strikes. Its name is the tag of the collider's object.
enum class Substance { Stone, Wood, Dirt, Metal, Glass };

/// How a part of a piece is drawn.
enum class Role {
    Body,    ///< From any distance, with a shadow.
    Floor,   ///< From any distance, and casts none.
    Detail,  ///< Left out in the distance, and casts no shadow.
    Fine,    ///< The same, and only close by.
    Stain,   ///< See-through, on the surface behind it.
};

/// A finished piece of scenery, which any number of objects can show.
struct Piece {
    struct Part {
        Pattern pattern;
        Role role;
        Mesh mesh;
    };
    struct Solid {
        Substance substance;
        Vec3 center;
        Quat rotation;
        Vec3 size;
        std::shared_ptr<const CollisionMesh> mesh;  ///< In place of the box, in the piece's axes.
    };

    std::vector<Part> parts;
    std::vector<Solid> solids;
};

/// Gives `root` the piece's static models, and children with its colliders. The models keep the piece alive.
void Furnish(Object& root, const std::shared_ptr<const Piece>& piece);

}  // namespace bw
