/*
 * Checks the figures of people: their place in the object tree, the size and skinning of the mesh
 * for every look, and which looks vary in colour. The first test builds a person under an object;
 * the others examine the meshes from PersonMesh directly.
 */
#include "content/people/person.h"

#include "support/world_test.h"

namespace bw {
namespace {

using People = WorldTest;

TEST_F(People, AChildOfTheSkullIsSevenLevelsBelowTheRootAndNoBoneTakesItsName) {
    Object& root = Object::Make("Soldier");
    const Person person = AddPerson(root, Look::Rifleman);
    EXPECT_FALSE(root.FindDescendant("Head"));

    Ref<Object> above = &person.bones[Human::Skull]->AddChild("Head");
    // The first climb reaches the skull and the seventh must reach the root.
    for (int level = 0; level < 7; ++level) above = above->parent();
    EXPECT_EQ(&*above, &root);
}

TEST_F(People, EveryLookStandsOnTheGroundWithEachVertexOnBonesNearIt) {
    for (int look = 0; look < kLookCount; ++look) {
        SCOPED_TRACE(look);
        const MeshPtr mesh = PersonMesh(static_cast<Look>(look));
        EXPECT_NEAR(mesh->ComputeBounds().min.y, 0, 0.001f);
        EXPECT_NEAR(mesh->ComputeBounds().max.y, 1.82f, 0.04f);
        EXPECT_LT(mesh->indices.size() / 3, 3000u) << "the budget for a crowd on a phone";

        ASSERT_EQ(mesh->skin.size(), mesh->vertices.size());
        for (size_t i = 0; i < mesh->skin.size(); ++i) {
            const auto& [bones, weights] = mesh->skin[i];
            // The four weights are whole numbers that share out 255, so rounding may lose nothing.
            ASSERT_EQ(weights[0] + weights[1] + weights[2] + weights[3], 255);
            // The bone with the greatest weight; the vertex must lie within 0.52 m of where that
            // bone rests.
            const int main = bones[std::ranges::max_element(weights) - weights.begin()];
            ASSERT_LT(Distance(mesh->vertices[i].position, HumanSkeleton()->RestInFigure(main).position),
                      0.52f);
        }
    }
}

TEST_F(People, HostagesHeldTogetherDifferWhileSoldiersKeepOneUniform) {
    const auto colours = [](Look look, int variant) {
        std::vector<Rgba8> colours;
        for (const Vertex& vertex : PersonMesh(look, variant)->vertices) colours.push_back(vertex.color);
        return colours;
    };
    for (int one = 0; one < kHostageVariants; ++one) {
        for (int other = one + 1; other < kHostageVariants; ++other)
            EXPECT_NE(colours(Look::Hostage, one), colours(Look::Hostage, other)) << one << " and " << other;
    }
    // Variants wrap round: the number just past the last gives the first again.
    EXPECT_EQ(colours(Look::Hostage, kHostageVariants), colours(Look::Hostage, 0));
    EXPECT_EQ(PersonMesh(Look::Rifleman, 2), PersonMesh(Look::Rifleman, 0));
}

}  // namespace
}  // namespace bw
