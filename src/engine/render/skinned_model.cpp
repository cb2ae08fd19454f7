/*
 * Ties a mesh to its bones, and bounds it by a cube around the first bone instead of visiting the
 * vertices.
 */
#include "engine/render/skinned_model.h"

namespace bw {

SkinnedModel::SkinnedModel(MeshPtr skin, Material look)
    : Drawable(Kind::SkinnedModel, std::move(look)), mesh(std::move(skin)) {}

void SkinnedModel::Bind(std::vector<Ref<Object>> skeleton) {
    // Thrown before anything changes, so a refused skeleton leaves the old binding whole.
    if (skeleton.size() > kMaxSkinBones) throw std::length_error("a skinned model has too many bones");
    bones = std::move(skeleton);
    inverseBindPoses.clear();
    for (const Ref<Object>& bone : bones) {
        inverseBindPoses.push_back(glm::inverse(object().pose().ToLocal(bone->pose()).ToMatrix()));
    }
}

Bounds SkinnedModel::bounds() const {
    if (!mesh || bones.empty() || !bones.front()) return {};
    const Pose& middle = bones.front()->pose();
    const Vec3 scale = glm::abs(middle.scale);
    // The largest scale counts: at 1 x 2 x 1, a reach of 1.4 becomes 2.8.
    const float radius = reach * std::max({scale.x, scale.y, scale.z});
    return {middle.position - radius, middle.position + radius};
}

}  // namespace bw
