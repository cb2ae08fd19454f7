/*
 * Places a rigid mesh in the world and stamps a static one with a fresh revision from the stage
 * when it is shown, hidden, moved, rearranged or given another mesh. Movable models pass through
 * the same hooks, but NoteChange does nothing for them.
 */
#include "engine/render/model.h"

#include "engine/render/stage.h"
#include "engine/scene/world.h"

namespace bw {

Model::Model(MeshPtr mesh, Material look, Mobility mobility)
    : Drawable(Kind::Model, std::move(look)), mobility_(mobility) {
    SetMesh(std::move(mesh));
}

void Model::SetMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    meshBounds_ = mesh_ ? mesh_->ComputeBounds() : Bounds{};
    // One that is not live is stamped later, by OnEnabled.
    if (live()) NoteChange();
}

void Model::MakeStatic() {
    if (isStatic()) return;
    const bool wasEnabled = enabled();
    SetEnabled(false);  // The stage lists the two kinds apart.
    mobility_ = Mobility::Static;
    WatchObject();
    SetEnabled(wasEnabled);
}

Bounds Model::bounds() const {
    if (meshBounds_.empty()) return {};
    const Pose& pose = object().pose();
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 half = meshBounds_.size() * glm::abs(pose.scale) * 0.5f;
    // Each turned axis adds its absolute share, so the box encloses all corners: a 2 x 2 square
    // turned by 45 degrees reaches about 1.41 each way.
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    const Vec3 center = pose.position + axes * (pose.scale * meshBounds_.center());
    return {center - reach, center + reach};
}

void Model::OnCreate() {
    if (isStatic()) WatchObject();
}

void Model::OnEnabled() {
    Drawable::OnEnabled();
    NoteChange();
}

void Model::OnDisabled() {
    Drawable::OnDisabled();
    NoteChange();
}

void Model::OnMoved() {
    NoteChange();
}

void Model::OnRearranged() {
    NoteChange();
}

void Model::NoteChange() {
    if (isStatic()) revision_ = Use<Stage>().NoteStaticChange();
}

}  // namespace bw
