/*
 * Answers three questions about a ground polygon by walking its corners: whether it holds a point,
 * how far its outline is, and which upright rectangle encloses it.
 */
#include "content/loader/area.h"

namespace bw {

bool Area::Contains(Vec3 point) const {
    bool inside = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 a = corners[i], b = corners[(i + 1) % corners.size()];
        // An edge counts if exactly one end has z above the point's. Edges of constant z therefore
        // never reach Fraction, and a corner shared by two edges is not counted twice.
        if ((a.z > point.z) != (b.z > point.z) && point.x < Lerp(a.x, b.x, Fraction(a.z, b.z, point.z))) {
            inside = !inside;
        }
    }
    return inside;
}

float Area::DistanceToEdge(Vec3 point) const {
    // Stays infinite if there are no corners.
    float nearest = kInfinity;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 edge = Flat(corners[(i + 1) % corners.size()] - corners[i]);
        const Vec3 offset = Flat(point - corners[i]);
        nearest =
            std::min(nearest, Distance(offset, edge * Fraction(0, LengthSquared(edge), Dot(offset, edge))));
    }
    return nearest;
}

Rect Area::Extent(float margin) const {
    Bounds box;
    for (const Vec3& corner : corners) box.Add(corner);
    return {Vec2{box.min.x, box.min.z} - margin, Vec2{box.max.x, box.max.z} + margin};
}

}  // namespace bw
