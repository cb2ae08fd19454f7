/*
 * Cuts a view's six planes out of its clip matrix, and tests boxes against them.
 */
#include "engine/render/frustum.h"

namespace bw {

Frustum::Frustum(const Mat4& toClip, Vec3 origin) : origin_(origin) {
    const Mat4 rows = glm::transpose(toClip);
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[2],
               rows[3] - rows[2], rows[3] + rows[1], rows[3] - rows[1]};
}

bool Frustum::Touches(const Bounds& box) const {
    if (box.empty()) return false;
    const Vec3 center = box.center() - origin_;
    const Vec3 half = box.size() * 0.5f;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        // Measures the box's corner furthest along the plane's inward normal; when even that is
        // behind, the whole box is.
        return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
    });
}

}  // namespace bw
