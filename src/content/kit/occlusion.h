#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace bw {

/// Simple solids that keep the sky's light from what is near them. The ground at height 0 is always one.
class Occluders {
public:
    /// A box that reaches `half` from the pose's position along its axes, swollen by `rounding`.
    void Add(const Pose& pose, Vec3 half, float rounding = 0);

    /// The share of the sky's light, 0 to 1, that reaches a surface.
    float Openness(Vec3 position, Vec3 normal) const;
    /// Darkens the vertex's colour by what it lacks.
    void Bake(Vertex& vertex) const;

private:
    struct Solid {
        Vec3 center;
        glm::mat3 toLocal;
        Vec3 half;
        float rounding = 0;
    };

    float DistanceTo(Vec3 point) const;

    std::vector<Solid> solids_;
};

}  // namespace bw
