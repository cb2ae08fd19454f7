/*
 * Draws an object's three axes as thin coloured lines. One child per axis is made at the start and
 * turned to lie along it; after that only the lengths are updated, each frame, so changed
 * magnitudes show at once.
 */
#include "game/player/camera/vantry/visualize_transform.h"

#include "engine/render/model.h"

namespace bw {

namespace Vantry {
namespace {

/// Two crossed slivers from the origin to +z.
MeshPtr LineMesh() {
    constexpr float kHalfWidth = 0.01f;
    // Vertices 0 and 1 are the right and left base points, 2 and 3 the upper and lower, and 4 the
    // shared tip. The order of the loop below must match.
    Mesh mesh{.indices = {0, 1, 4, 2, 3, 4}};
    for (const Vec3& base : {kRight, -kRight, kUp, -kUp}) mesh.vertices.push_back({base * kHalfWidth});
    mesh.vertices.push_back({kForward});
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace

void VisualizeTransform::OnStart() {
    const std::array axes{kForward, kRight, kUp};
    for (size_t i = 0; i < axes.size(); ++i) {
        lines_[i] = object().AddChild("Axis", {}, LookAlong(axes[i]));
        // An axis doubles as its colour, (1, 0, 0) being red. The slivers are flat, so they need
        // both sides drawn.
        lines_[i]->Add<Model>(
            LineMesh(), Material{.color = {axes[i].x, axes[i].y, axes[i].z}, .lit = false, .twoSided = true});
    }
}

void VisualizeTransform::OnFrame() {
    const std::array lengths{ForwardMagnitude, RightMagnitude, UpMagnitude};
    // The mesh runs along z, so scaling z alone lengthens the line without thickening it.
    for (size_t i = 0; i < lengths.size(); ++i) lines_[i]->SetLocalScale({1, 1, lengths[i]});
}

}  // namespace Vantry

}  // namespace bw
