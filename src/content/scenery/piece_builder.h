#pragma once

#include <functional>

#include "content/kit/mesh_builder.h"
#include "content/kit/occlusion.h"
#include "content/kit/palette.h"
#include "content/scenery/piece.h"

namespace bw {

/// A mesh builder for scenery: its shapes take a pattern and a role besides their paint, and it collects
/// colliders and the solids that shade their surroundings. The ground is at height 0. Everything is given
/// in the current frame.
class PieceBuilder : public MeshBuilder {
public:
    explicit PieceBuilder(std::uint64_t seed) : MeshBuilder(seed), rng(seed) {}

    Rng rng;

    /// For the shapes that follow. `variation` is as in Vary.
    PieceBuilder& Use(Pattern pattern, Color paint, Role role = Role::Body, float variation = 0.03f);

    void Collide(Substance substance, Vec3 center, Vec3 size);
    /// Runs `build`, and makes a collider of the triangles that it adds.
    void CollideWith(Substance substance, const std::function<void()>& build);
    void Occlude(Vec3 center, Vec3 size, float rounding = 0);
    /// Runs `build`, and hands `change` each vertex that it adds, in the piece's axes.
    void Rework(const std::function<void()>& build, const std::function<void(Vertex&)>& change);

    /// An uneven ball: a crown of leaves, a stone.
    void Lump(Vec3 center, Vec3 radii, float roughness, int sides = 7, int bands = 4);
    /// A level sheet of `cells` from a function of two shares 0..1, which should grow with x and z.
    /// Neighbouring cells share their vertices.
    void Grid(IVec2 cells, const std::function<Vertex(Vec2)>& vertexAt);
    /// A level, ragged stain that fades toward its rim, unless its crispness is near 1. This and ShadeGround
    /// end the current Use.
    void Blot(Pattern pattern, Color color, Vec3 center, Vec2 radii, float crispness = 0);
    /// Soft shade on the ground under a footprint and for `spread` around it.
    void ShadeGround(Vec3 center, Vec2 size, float spread, float opacity = 0.42f);

    /// Bakes occlusion and weathering, and sorts the triangles into parts. Call it once.
    Piece FinishPiece();

private:
    struct Run {
        size_t firstVertex;
        size_t firstIndex;
        Pattern pattern;
        Role role;
    };

    Pose PoseAt(Vec3 center) const;
    void FinishVertex(Vertex& vertex, const Run& run) const;
    /// Opaque inside `inner`, and fading to nothing at `outer`, which has as many points.
    void AddFadingPatch(Pattern pattern, Color color, Vec3 center, const Outline& inner,
                        const Outline& outer);

    std::vector<Run> runs_{{0, 0, Pattern::Plain, Role::Body}};
    std::vector<Piece::Solid> solids_;
    Occluders occluders_;
};

}  // namespace bw
