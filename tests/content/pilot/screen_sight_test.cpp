#include "pilot/sight/screen_sight.h"

#include "content/kit/mesh_builder.h"
#include "engine/physics/shapes.h"
#include "engine/platform/display.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "pilot/perception.h"
#include "pilot/sight/lookout.h"
#include "support/world_test.h"

namespace bw {
namespace {

using Verdict = ScreenSight::Verdict;

/// A camera at the origin that looks north over an empty world, on a screen of 1280 by 720.
class ScreenSightTest : public WorldTest {
protected:
    ScreenSightTest() {
        Display::SetSize({1280, 720});
        Object& eye = Object::Make("Camera");
        eye.SetTag(kMainCameraTag);
        eye.SetPosition({0, 1.6f, 0});
        camera = eye.Add<Camera>();
        Atmosphere::Current().fog.enabled = false;
    }

    /// A man's size of box, standing on the ground.
    static Object& Man(Vec3 feet) {
        MeshBuilder body;
        body.Box({0, 0.9f, 0}, {0.6f, 1.8f, 0.4f});
        Object& man = Object::Make("Man");
        man.Add<Model>(body.Finish());
        man.SetPosition(feet);
        return man;
    }

    static void Wall(Vec3 foot, Vec3 size) {
        Object& wall = Object::Make("Wall");
        wall.Add<BoxShape>(size, Vec3{0, size.y / 2, 0});
        wall.SetPosition(foot);
    }

    Verdict Judge(const Object& thing) {
        Step();
        return ScreenSight::Judge(thing, *camera);
    }

    Ref<Camera> camera;
};

TEST_F(ScreenSightTest, SeesAManInTheOpenButNotBehindAWallOrBehindTheCamera) {
    EXPECT_EQ(Judge(Man({0, 0, 20})), Verdict::Seen);
    EXPECT_EQ(Judge(Man({3, 0, -15})), Verdict::OffScreen);
    EXPECT_EQ(Judge(Man({40, 0, 10})), Verdict::OffScreen);  // Far out to the right of the picture.

    Object& hidden = Man({0, 0, 30});
    Wall({0, 0, 25}, {6, 3, 0.5f});
    EXPECT_EQ(Judge(hidden), Verdict::Hidden);
    // Whose head shows over a wall is seen, and so is one whose shoulders show either side of a post.
    Object& tall = Man({8, 0, 30});
    Wall({8, 0, 25}, {6, 1.2f, 0.5f});
    EXPECT_EQ(Judge(tall), Verdict::Seen);
    Object& flanked = Man({-8, 0, 20});
    Wall({-6, 0, 15}, {0.2f, 3, 0.2f});
    EXPECT_EQ(Judge(flanked), Verdict::Seen);
}

TEST_F(ScreenSightTest, APartThatIsOnlyASolidInADrawnWholeIsSeenWhereItsSolidShows) {
    // As a fuel tanker's tank: the lorry's mesh draws it, the part itself has a box to be shot.
    auto tankOf = [](Vec3 at) -> Object& {
        MeshBuilder body;
        body.Box({0, 1.2f, 0}, {2.4f, 2.4f, 6.4f});
        Object& lorry = Object::Make("Lorry");
        lorry.Add<Model>(body.Finish());
        lorry.SetPosition(at);
        Object& tank = lorry.AddChild("Tank", {0, 1.6f, -0.8f});
        tank.Add<BoxShape>(Vec3{2.2f, 1.6f, 4});
        return tank;
    };
    EXPECT_EQ(Judge(tankOf({0, 0, 18})), Verdict::Seen);
    Object& hidden = tankOf({10, 0, 40});
    Wall({10, 0, 34}, {8, 4, 0.5f});
    EXPECT_EQ(Judge(hidden), Verdict::Hidden);
}

TEST_F(ScreenSightTest, AManTooFarToStandTwelvePixelsTallIsNotMadeOut) {
    // Under a vertical view of 60 degrees, 1.8 m stands 12 pixels tall at about 94 m.
    EXPECT_EQ(Judge(Man({0, 0, 85})), Verdict::Seen);
    EXPECT_EQ(Judge(Man({0, 0, 105})), Verdict::TooSmall);
}

TEST_F(ScreenSightTest, FogThatHidesThreeFifthsOfAManHidesHim) {
    Atmosphere::Fog& fog = Atmosphere::Current().fog;
    fog = {.enabled = true, .start = 0, .end = 100};
    EXPECT_EQ(Judge(Man({0, 0, 25})), Verdict::Seen);
    EXPECT_EQ(Judge(Man({0, 0, 40})), Verdict::Fogged);

    fog = {.enabled = true, .start = 5, .end = 30};
    EXPECT_EQ(Judge(Man({0, 0, 20})), Verdict::Fogged);  // Thick fog, near at hand.
}

TEST_F(ScreenSightTest, TheNewcomerTakesOnAManInSightOnlyOnceHeHasHadTimeToReact) {
    Perception::Adopt(NewcomersPerception());
    Lookout::Current().Forget();
    Object& man = Man({0, 0, 20});
    Object& hidden = Man({0, 0, 40});
    Wall({0, 0, 30}, {6, 3, 0.5f});
    std::vector<bool> engaged;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        Lookout::Current().Watch();
        engaged.push_back(Perception::Current().MayEngage(man));
        EXPECT_FALSE(Perception::Current().MayEngage(hidden));
    }
    Perception::Adopt(nullptr);
    // 0.02 s a frame: not before 0.4 s of sight, counted from the look after he is first asked about, and
    // from then on.
    const auto first = std::ranges::find(engaged, true) - engaged.begin();
    EXPECT_GE(first, 20);
    EXPECT_LE(first, 21);
    EXPECT_TRUE(std::all_of(engaged.begin() + 21, engaged.end(), std::identity()));
}

}  // namespace
}  // namespace bw
