/*
 * Builds the mesh of a whole person from the outfit of a look and keeps it for later calls,
 * shading it only once all parts are in place so that clothes, gear and limbs darken alike.
 */
#include "content/people/look.h"

#include "content/kit/mesh_cache.h"
#include "content/people/body/body_parts.h"

namespace bw {
namespace {

/// Darkens what faces the ground or is near it, which gives the figure weight under any light.
void ShadeFromBelow(Mesh& mesh) {
    for (Vertex& vertex : mesh.vertices) {
        const float height = Lerp(0.94f, 1.05f, vertex.position.y / 1.5f);
        const float facing = Lerp(1.0f, 0.72f, -vertex.normal.y);
        vertex.color = vertex.color.ToColor().Shaded(height * facing);
    }
}

MeshPtr BuildPerson(const Outfit& outfit) {
    MeshBuilder mesh;
    mesh.Skin({}).Soften(0.35f).Vary(0.025f);
    AddTrunk(mesh, outfit);
    AddGear(mesh, outfit);
    AddHead(mesh, outfit);
    AddHat(mesh, outfit);
    mesh.Mirrored([&](float side) {
        AddArm(mesh, outfit, side);
        AddLeg(mesh, outfit, side);
    });
    ShadeFromBelow(mesh.mesh());
    return mesh.Finish();
}

}  // namespace

MeshPtr PersonMesh(Look look, int variant) {
    static MeshCache<std::pair<Look, int>> cache;
    // Hostage variants wrap round, so 6 gives 2. Other looks are forced to 0 so that they share
    // one cached mesh.
    variant = look == Look::Hostage ? variant % kHostageVariants : 0;
    return cache.Get({look, variant}, [&] { return BuildPerson(OutfitOf(look, variant)); });
}

}  // namespace bw
