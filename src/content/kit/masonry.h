#pragma once

#include "content/kit/mesh_builder.h"

// Parts of buildings. A wall lies in the x-y plane of the current frame and looks along +z.
namespace bw {

/// A rectangle by the middle of its lower edge.
inline Rect Standing(Vec2 foot, Vec2 size) {
    return {{foot.x - size.x / 2, foot.y}, {foot.x + size.x / 2, foot.y + size.y}};
}
inline Rect Grown(const Rect& rect, Vec2 margin) {
    return {rect.min - margin, rect.max + margin};
}

/// One face, `z` in front of the wall.
void AddPanel(MeshBuilder& mesh, const Rect& rect, float z);
/// A block that stands `depth` proud of the wall and has no back.
void AddRelief(MeshBuilder& mesh, const Rect& rect, float depth);
/// The face of a wall with holes in it, each lined to `depth` behind the face. It is also divided near
/// its foot and its top, so that baked shade has vertices to lie on.
void AddPiercedWall(MeshBuilder& mesh, const Rect& wall, const std::vector<Rect>& openings, float depth);

/// A roof whose ridge runs along x, over walls that end at height 0 about the origin.
struct Roof {
    Vec2 plan;               ///< The walls' size in x and z.
    float rise = 3;          ///< From the walls' top to the ridge.
    float overhang = 0.45f;  ///< Beyond the walls.
    float hip = 0;           ///< How far each end of the ridge is drawn in; 0 for gables.

    /// The slopes' upper faces.
    void AddSlopes(MeshBuilder& mesh) const;
    /// Their edges and undersides.
    void AddEaves(MeshBuilder& mesh) const;
    /// The rounded capping of the ridge and the hips.
    void AddRidge(MeshBuilder& mesh) const;
    /// The triangles of wall under a gabled roof's ends.
    void AddGables(MeshBuilder& mesh) const;

    /// The height of the slope above this z.
    float HeightAt(float z) const;

private:
    /// The corner toward +x and +z, and the ridge's end toward +x.
    Vec3 eave() const;
    Vec3 peak() const;
};

}  // namespace bw
