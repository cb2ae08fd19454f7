/*
 * Turns a finished Piece into something an object can show and be hit on. Each part becomes a
 * static model on the root itself, while solids go to child objects, which carry the substance as
 * their tag and the rotation as their own.
 */
#include "content/scenery/piece.h"

#include "engine/physics/shapes.h"
#include "engine/render/model.h"

namespace bw {
namespace {

// Indexed by Substance, so the order has to follow that enumeration.
constexpr std::array kSubstanceTags{"Stone", "Wood", "Dirt", "Metal", "Glass"};

struct RoleSettings {
    float drawDistance;
    bool castsShadow;
};

/// In the order of the enumeration.
constexpr std::array<RoleSettings, 5> kRoles{
    {{kInfinity, true}, {kInfinity, false}, {55, false}, {28, false}, {60, false}}};

void AddModel(Object& root, const std::shared_ptr<const Piece>& piece, const Piece::Part& part) {
    const bool stain = part.role == Role::Stain;
    const Material material{.texture = TextureOf(part.pattern).texture,
                            .blend = stain ? Blend::Alpha : Blend::Opaque,
                            .decal = stain};
    // The pointer leads to the part's mesh but shares ownership of the whole piece, so nothing is
    // copied.
    auto& model = root.Add<Model>(MeshPtr(piece, &part.mesh), material, Model::Mobility::Static);
    const RoleSettings& settings = kRoles.at(static_cast<size_t>(part.role));
    model.drawDistance = settings.drawDistance;
    model.castsShadow = settings.castsShadow;
}

/// Colliders of one substance and rotation share an object.
Object& HolderFor(Object& root, const Piece::Solid& solid) {
    const char* tag = kSubstanceTags.at(static_cast<size_t>(solid.substance));
    for (Object* child : root.children()) {
        if (child->tag() == tag && Angle(child->localRotation(), solid.rotation) < 0.1f) return *child;
    }
    Object& holder = root.AddChild(tag, {}, solid.rotation);
    holder.SetTag(tag);
    return holder;
}

}  // namespace

void Furnish(Object& root, const std::shared_ptr<const Piece>& piece) {
    root.SetLayer(kSceneryLayer);
    for (const Piece::Part& part : piece->parts) AddModel(root, piece, part);
    for (const Piece::Solid& solid : piece->solids) {
        Object& holder = HolderFor(root, solid);
        if (solid.mesh) {
            holder.Add<MeshShape>(solid.mesh);
        } else {
            // The holder already carries the rotation, so the centre is taken back into its axes.
            // A collision mesh is used as it stands.
            holder.Add<BoxShape>(solid.size, holder.localPose().Unapply(solid.center));
        }
    }
}

}  // namespace bw
