#pragma once

#include "content/kit/mesh_builder.h"

namespace bw {

/// The surface of the clothed trunk, from a coat's hem to the neck, so that things can be laid on it.
class TrunkShape {
public:
    static constexpr float kBeltHeight = 1.05f;
    static constexpr float kNeckHeight = 1.535f;

    explicit TrunkShape(float girth) : girth_(girth) {}

    /// The cross-section at a height, `lift` outside the cloth.
    Ring RingAt(float height, float lift = 0) const;
    /// The cross-sections that make up the shape from `hem` upward.
    std::vector<Ring> RingsFrom(float hem) const;
    /// The point of the front (`face` 1) or back (-1) at this x and height, `lift` outside the cloth.
    Vec3 PointAt(Vec2 at, float face, float lift = 0) const;
    /// A frame on the surface with +z outward; `bearing` is in degrees from the front toward the right.
    Pose Mount(float bearing, float height) const;

    /// Lays a flat band along a line that climbs or falls on the front or back.
    void AddBand(MeshBuilder& mesh, Vec2 from, Vec2 to, float face, float width, float lift) const;

    /// Makes the vertices from `first` on bend as the trunk does at their places.
    static void SkinFrom(Mesh& mesh, size_t first);

private:
    float girth_;
};

}  // namespace bw
