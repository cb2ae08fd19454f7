#include "pilot/on_foot/errands.h"

#include "content/pilot/newcomer_test.h"
#include "engine/core/strings.h"
#include "pilot/on_foot/fixtures.h"
#include "pilot/perception.h"

namespace bw {
namespace {

using ErrandsTest = NewcomerTest;

TEST_F(ErrandsTest, TheNewcomerHeadsWhereTheMarkerOfAStepHeCannotSeePoints) {
    // A tanker behind a wall, off to his left: only its marker at the edge of the view tells where it is.
    Enter(3, Concat(kField,
                    "cover = [{ kind = \"high-wall\", at = [0, -16], face = \"south\", length = 12 }]\n"
                    "[[objective]]\nkind = \"chain\"\n"
                    "steps = [{ kind = \"tanker\", at = [0, -6], face = \"east\", text = "
                    "\"objectivecoaltanker\" }]\n"));
    for (int frame = 0; frame < 30; ++frame) Step();

    Errands errands;
    const std::optional<Vec3> place = errands.Choose({}, false);
    ASSERT_TRUE(place);
    EXPECT_LT(Distance(Flat(*place), Flat(kOrigin + Vec3{0, 0, -6})), 1);
}

TEST_F(ErrandsTest, TheNewcomerGoesNearEnoughToAGunsCrewToHitThem) {
    // A nest 48 m up the field from him: the expert would shoot from where he stands, a person goes nearer.
    Enter(3, Concat(kField,
                    "turrets = [{ at = [0, 18], face = \"south\" }]\n"
                    "[[objective]]\nkind = \"gunners\"\ntext = \"objectivesilenceguns\"\n"));
    for (int frame = 0; frame < 30; ++frame) Step();
    const Vec3 gun = kOrigin + Vec3{0, 0, 18};
    for (const bool person : {true, false}) {
        Perception::Adopt(person ? NewcomersPerception() : nullptr);
        Errands errands;
        const std::optional<Vec3> place = errands.Choose(FindFixtures(), false);
        ASSERT_TRUE(place);
        const float off = Distance(Flat(*place), Flat(gun));
        EXPECT_EQ(off < 38, person) << off;
    }
}

}  // namespace
}  // namespace bw
