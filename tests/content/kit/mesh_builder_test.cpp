/*
 * Builds solids and compares the volume inside their triangles with one worked out by hand, then
 * checks which bones the vertices of a skinned mesh hang on. The volume sum shows several faults
 * at once, because a gap, a face turned inward or a wrong size all change it.
 */
#include "content/kit/mesh_builder.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

/// Right only for a closed surface whose faces all look outward.
float EnclosedVolume(const Mesh& mesh) {
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of the
    // product below. Over a closed surface the parts outside cancel, so the position of the solid
    // does not matter.
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]]; };
        const Vec3 area =
            Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GT(Dot(area, corner(0).normal), 0);
        volume += Dot(area, corner(0).position) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardAlsoInAMirror) {
    // An L of area 3, so extruding it by 2 gives 6. The backward copy runs round it the other way
    // and must still face outward.
    const Outline corner{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const Outline cornerBackward{corner.rbegin(), corner.rend()};
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        // The round solids have so few sides that they are simple shapes. The cylinder with 4
        // sides is a square prism of area 2 and length 5, and the ellipsoid an octahedron of 4/3 *
        // 1 * 2 * 3 = 8. The bevel takes 12 * 0.032 from the edges and 8 * 0.00667 from the
        // corners of a cube of 8, which leaves 7.563.
        float volume;
    } solids[] = {
        {"box",
         [](MeshBuilder& m) {
             m.Box({}, {1, 2, 3});
         },
         6},
        {"bevelled box", [](MeshBuilder& m) { m.Box({}, Vec3{2}, 0.2f); }, 7.563f},
        {"pyramid",
         [](MeshBuilder& m) {
             m.TaperedBox({}, {2, 2}, {0, 3, 0}, {});
         },
         4},
        {"beam",
         [](MeshBuilder& m) {
             m.Beam({}, {0, 2, 0}, {0.5f, 1});
         },
         1},
        {"cylinder",
         [](MeshBuilder& m) {
             m.Cylinder({}, {0, -3, 4}, 1, 4);
         },
         10},
        {"tube",
         [](MeshBuilder& m) {
             m.Tube({{}, {1, 0, 0}, {3, 0, 0}}, 1, 4);
         },
         6},
        {"ellipsoid",
         [](MeshBuilder& m) {
             m.Ellipsoid({}, {1, 2, 3}, 4, 2);
         },
         8},
        {"concave", [&](MeshBuilder& m) { m.Extrude(corner, 2); }, 6},
        {"concave, backward", [&](MeshBuilder& m) { m.Extrude(cornerBackward, 2, 0.1f); }, 5.923f},
    };
    for (const auto& solid : solids) {
        SCOPED_TRACE(solid.name);
        MeshBuilder mesh;
        mesh.Mirrored([&](float) {
            // The frame must stay in scope while the solid is built, as it holds the placement.
            const auto frame = mesh.At({3, 1, 2}, {20, 30, 40});
            solid.build(mesh);
        });
        // Both the solid and its mirror image count, hence twice the volume. An image turned
        // inside out would count as negative and bring the sum to about 0.
        EXPECT_NEAR(EnclosedVolume(*mesh.Finish()), 2 * solid.volume, 0.02f);
    }
}

TEST(MeshBuilder, EveryVertexOfASkinnedMeshHasItsRingsBones) {
    MeshBuilder builder;
    builder.Box({0, -5, 0}, Vec3{1});
    Ring joint = Ring::Level(Oval({1, 1}, 6), kUp);
    joint.skin = OnBones(1, 2, 1);
    builder.Skin(OnBone(1)).Loft({Ring::Level(Oval({1, 1}, 6), {}), joint});

    const MeshPtr mesh = builder.Finish();
    ASSERT_EQ(mesh->skin.size(), mesh->vertices.size());
    for (size_t i = 0; i < mesh->skin.size(); ++i) {
        const SkinWeights& skin = mesh->skin[i];
        const float height = mesh->vertices[i].position.y;
        // The index is 1 when the second weight is full and 0 otherwise. The box below the ground
        // keeps bone 0, the lower ring takes bone 1 from Skin, and the joint's own skin puts the
        // upper ring on bone 2.
        EXPECT_EQ(skin.bones[skin.weights[1] == 255], height < 0 ? 0 : height < 1 ? 1 : 2);
    }
}

}  // namespace
}  // namespace bw
