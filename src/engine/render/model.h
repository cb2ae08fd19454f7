#pragma once

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace bw {

/// A rigid mesh at its object's pose: `object.Add<Model>(mesh, material)`.
class Model final : public Drawable {
public:
    /// Static models are merged with their neighbours of the same material, and cost no draw call of
    /// their own. Hiding, moving or re-layering one works but redoes that merge; after changing its
    /// material, switch it off and on. It gets no visibility notices.
    enum class Mobility { Movable, Static };

    explicit Model(MeshPtr mesh = nullptr, Material look = {}, Mobility mobility = Mobility::Movable);

    const MeshPtr& mesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh);
    bool isStatic() const { return mobility_ == Mobility::Static; }
    void MakeStatic();

    /// Changes whenever a static model does, and is never the same for two of them.
    std::uint64_t revision() const { return revision_; }

    Bounds bounds() const override;

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;
    void OnRearranged() override;
    void NoteChange();

    MeshPtr mesh_;
    Bounds meshBounds_;
    Mobility mobility_;
    std::uint64_t revision_ = 0;
};

}  // namespace bw
