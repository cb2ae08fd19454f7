/*
 * Feeds goals for the hand and the gaze to a controller and checks where a small skeleton's bones
 * end up. Solve stores the goals, Aimer copies them to the controller during the layer's IK pass,
 * and the bones are read by role three steps later.
 */
#include "engine/animation/animation_controller.h"
#include "engine/animation/graph.h"
#include "support/world_test.h"

namespace bw {
namespace {

struct Aimer final : Component {
    void OnIkPass(int) override {
        // With no goals set nothing is written, and the arm must then return to rest.
        if (goals) Get<AnimationController>()->ik = *goals;
    }

    std::optional<IkGoals> goals;
};

class IkTest : public WorldTest {
protected:
    IkTest() {
        // The number after a name is the parent's index, -1 for the root, and places are relative
        // to the parent. So the shoulder rests at height 1.5 with two limbs of 0.3 below it, and
        // the head at 1.6.
        const auto skeleton = std::make_shared<const Skeleton>(Skeleton{{
            {"Spine", -1, {{0, 1, 0}}, BoneRole::Spine},
            {"Chest", 0, {{0, 0.3f, 0}}, BoneRole::Chest},
            {"Head", 1, {{0, 0.3f, 0}, FromEuler(0, 90, 0)}, BoneRole::Head},
            {"Upper", 1, {{0.2f, 0.2f, 0}}, BoneRole::RightUpperArm},
            {"Fore", 3, {{0, -0.3f, 0}}, BoneRole::RightForearm},
            {"Hand", 4, {{0, -0.3f, 0}}, BoneRole::RightHand},
        }});
        skeleton->MakeBones(figure.AddChild("Model"));
        Graph graph;
        graph.AddLayer({.ikPass = true}).Add("Idle");
        controller.graph = graph.Share();
        Step();
        controller.skeleton = skeleton;  // As when it is taken over from the model's controller.
    }

    void Solve(const IkGoals& goals) {
        aimer.goals = goals;
        Step(3);
    }
    Object& bone(BoneRole role) { return *controller.bone(role); }

    Object& figure = Object::Make("Figure");
    AnimationController& controller = figure.Add<AnimationController>();
    Aimer& aimer = figure.Add<Aimer>();
};

TEST_F(IkTest, AHandReachesItsGoalWithTheElbowOnTheHintedSide) {
    const Vec3 rest = bone(BoneRole::RightHand).position(), grip{0.2f, 1.5f, 0.4f};
    const Quat turn = FromEuler(20, 50, 0);
    for (const float side : {-1.0f, 1.0f}) {
        Solve({.rightHand = {grip, turn, {2 * side, 1.5f, 0}, 1, 1, 1}});
        EXPECT_TRUE(Near(bone(BoneRole::RightHand).position(), grip));
        EXPECT_LT(Angle(bone(BoneRole::RightHand).rotation(), turn), 0.2f);
        // The grip is 0.4 from the shoulder, so the elbow sits 0.2 along the way and the root of
        // 0.09 - 0.04, 0.2236, to the side.
        EXPECT_TRUE(Near(bone(BoneRole::RightForearm).position(), {0.2f + 0.2236f * side, 1.5f, 0.2f}));
    }
    Solve({.rightHand = {.position = grip, .positionWeight = 0.5f}});
    EXPECT_TRUE(Near(bone(BoneRole::RightHand).position(), (rest + grip) / 2.0f));
    // Out of reach, the arm straightens towards the goal and ends at 0.3 + 0.3.
    Solve({.rightHand = {.position = {0.2f, 1.5f, 9}, .positionWeight = 1}});
    EXPECT_TRUE(Near(bone(BoneRole::RightHand).position(), {0.2f, 1.5f, 0.6f}));

    aimer.goals.reset();
    Step();
    EXPECT_TRUE(Near(bone(BoneRole::RightHand).position(), rest));
}

TEST_F(IkTest, BodyAndHeadShareTheLookWithinTheClamp) {
    // The head bone is yawed by 90 degrees at rest, so its -right axis is the one that faces
    // forward.
    const auto gaze = [&] { return AngleAbout(kForward, -bone(BoneRole::Head).right(), kUp); };
    const Vec3 right{50, 1.6f, 0};
    Solve({.look = {.point = right, .weight = 1, .body = 0.5f, .clamp = 0}});
    EXPECT_NEAR(bone(BoneRole::Chest).euler().y, 45, 0.5f);
    EXPECT_NEAR(gaze(), 90, 0.5f);
    // Clamp 1 stops the gaze at 70 of the 90 degrees asked for, which clamp 0 allows in full.
    Solve({.look = {.point = right, .weight = 1, .clamp = 1}});
    EXPECT_NEAR(gaze(), 70, 0.5f);
    Solve({.look = {.point = right, .weight = 0.5f, .clamp = 0}});
    EXPECT_NEAR(gaze(), 45, 0.5f);
}

}  // namespace
}  // namespace bw
