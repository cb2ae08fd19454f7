#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace bw {

/// The most bones that one skinned mesh may use.
inline constexpr int kMaxSkinBones = 64;

/// A mesh that bends with a tree of bone objects, in one draw call.
class SkinnedModel final : public Drawable {
public:
    explicit SkinnedModel(MeshPtr skin = nullptr, Material look = {});

    MeshPtr mesh;
    /// What the mesh's skin weights index. The first should be near the middle of the body.
    std::vector<Ref<Object>> bones;
    /// For each bone, from the mesh's space to that bone's space in the pose the mesh was built in.
    std::vector<Mat4> inverseBindPoses;
    /// The mesh never reaches farther than this from its first bone, at scale 1.
    float reach = 1.4f;
    /// Radius of the soft spot on the ground under the object, shown where there is no shadow map; 0 for
    /// none.
    float blobShadowRadius = 0.55f;

    /// Sets `bones`, and takes their present poses relative to this object as the pose the mesh was built in.
    void Bind(std::vector<Ref<Object>> skeleton);

    Bounds bounds() const override;
};

}  // namespace bw
