/*
 * Drives an animation graph on a small figure and checks the poses, parameters and hook calls that
 * come out. The fixture supplies the figure, a controller and a graph with one empty base layer. A
 * test adds states and then hands the graph over, mostly through Start, whose step enters the
 * first state. The expected numbers rely on steps of 0.02 s.
 */
#include "engine/animation/animation_controller.h"

#include "engine/animation/graph.h"
#include "support/world_test.h"

namespace bw {
namespace {

using Lines = std::vector<std::string>;

/// Holds "Arm" and "Leg" at `x`.
ClipPtr Still(float x, float length = 1) {
    return Clip("Still", length, Ending::Loop)
        .Move("Arm", {{0, {x, 0, 0}}})
        .Move("Leg", {{0, {x, 0, 0}}})
        .Share();
}

// Points to the fixture's list instead of holding one, so the hooks of different states write to
// one list in the order they run.
struct Recorder final : StateBehaviour {
    Recorder(Lines& lines, std::string name) : lines(&lines), name(std::move(name)) {}
    void OnEntry(AnimationController&) override { lines->push_back("+" + name); }
    void OnExit(AnimationController&) override { lines->push_back("-" + name); }

    Lines* lines;
    std::string name;
};

struct Gadget final : Component {
    void Ring() { ++rings; }

    int rings = 0;
    float glow = 0;
};

class AnimationControllerTest : public WorldTest {
protected:
    GraphState& AddRecorded(GraphLayer& layer, const std::string& name, Motion motion = {}) {
        return layer.Add(name, std::move(motion)).With(Recorder(hooks, name));
    }
    void Start() {
        controller.graph = graph.Share();
        Step();
    }
    Lines TakeHooks() { return std::exchange(hooks, {}); }
    float armX() const { return arm.localPosition().x; }

    // Later members are built from earlier ones, so the figure must stay ahead of its children and
    // controller, and the graph ahead of its base layer.
    Object& figure = Object::Make("Figure");
    Object& arm = figure.AddChild("Chest").AddChild("Arm");
    Object& leg = figure.AddChild("Leg");
    AnimationController& controller = figure.Add<AnimationController>();
    Graph graph;
    GraphLayer& base = graph.AddLayer();
    Lines hooks;
};

TEST_F(AnimationControllerTest, NestedBlendsFollowTheirParametersAndKeepInStep) {
    const Motion plane = BlendAcross(
        "Side", "Ahead", {{{0, 0}, Still(10, 3)}, {{1, 0}, Still(20, 3)}, {{0, 1}, Still(40, 3)}});
    base.Add("Move", BlendAlong("Run", {{0, Still(0)}, {1, Still(2)}, {2, plane}}));
    Start();
    // Run mixes its two neighbours and is held to the ends: -1 gives 0, and 1.5 gives half of 2
    // and half of the plane's 10, so 6. At Run 2 the plane counts alone, and Ahead 0.5 lies midway
    // between 10 and 40, so 25.
    const struct {
        float run, side, ahead, x;
    } cases[] = {{-1, 0, 0, 0}, {0.25f, 0, 0, 0.5f}, {5, 1, 0, 20}, {2, 0, 0.5f, 25}, {1.5f, 0, 0, 6}};
    for (const auto& each : cases) {
        controller.Set("Run", each.run);
        controller.Set("Side", each.side);
        controller.Set("Ahead", each.ahead);
        Step();
        EXPECT_NEAR(armX(), each.x, 1e-3f) << each.run;
    }
    // Half a 1 s clip and half a 3 s one make a 2 s cycle, and progress does not wrap.
    const float before = controller.Progress();
    Step(200);
    EXPECT_NEAR(controller.Progress() - before, 2, 1e-3f);
}

TEST_F(AnimationControllerTest, ParametersKeepAnyNameStartAsTheGraphSaysAndDamp) {
    base.Add("Idle");
    graph.initialValues = {{"OnGround", 1}, {"Stance", 1}};
    // Set before the graph arrives, this value must win over the graph's starting 1.
    controller.Set("Stance", 0.25f);
    controller.graph = graph.Share();
    EXPECT_TRUE(controller.Flag("OnGround"));
    EXPECT_EQ(controller.Number("Stance"), 0.25f);
    EXPECT_EQ(controller.Integer("Unheard"), 0);
    // Five calls cover 0.1 s, one damping time, so the value closes 1 - 1/e, about 0.63, of its
    // way to 1.
    for (int i = 0; i < 5; ++i) controller.Damp("Forward", 1, 0.1f, 0.02f);
    EXPECT_NEAR(controller.Number("Forward"), 0.63f, 0.01f);
    controller.Play("Nowhere");
    controller.SetWeight(7, 1);
    Step();
    EXPECT_EQ(controller.StateName(), "Idle");
}

TEST_F(AnimationControllerTest, ATriggerWaitsUntilUsedAndServesEveryLayerOnce) {
    base.Add("Idle").To("Shoot", {Triggered("Fire"), IsOn("Armed")}, 0);
    base.Add("Shoot", {Still(1), 2}).Then("Idle", 0, 0.5f);
    GraphLayer& upper = graph.AddLayer();
    upper.Add("Empty");
    upper.Add("Kick");
    upper.FromAny("Kick", {Triggered("Fire"), IsOn("Armed")}, 0);
    Start();
    // The trigger stays set while Armed is false. Once armed, both layers take it before it is
    // spent.
    controller.Trigger("Fire");
    Step(10);
    EXPECT_EQ(controller.StateName(), "Idle");
    controller.Set("Armed", true);
    Step(12);
    EXPECT_EQ(controller.StateName(), "Shoot");
    EXPECT_EQ(controller.StateName(1), "Kick");
    // The 1 s clip at speed 2 lasts 0.5 s and is left halfway, at 0.25 s, so between steps 12 and
    // 16. Armed is still true, so Idle holds because the trigger is used up.
    Step(4);
    EXPECT_EQ(controller.StateName(), "Idle");
}

TEST_F(AnimationControllerTest, HooksRunInOrderOnEveryLayer) {
    base.Add("Idle");
    GraphLayer& unseen = graph.AddLayer({.weight = 0});
    AddRecorded(unseen, "A");
    AddRecorded(unseen, "B");
    Start();
    EXPECT_EQ(TakeHooks(), Lines({"+A"}));

    controller.FadeTo("B", 0.1f);
    Step(2);
    EXPECT_EQ(TakeHooks(), Lines({"+B"}));
    EXPECT_TRUE(controller.IsFading(1));
    // Breaking off the fade to B ends A's old run first, then enters A anew. B exits when the new
    // fade is over.
    controller.FadeTo("A", 0.1f);
    Step(10);
    EXPECT_EQ(TakeHooks(), Lines({"-A", "+A", "-B"}));

    controller.Play("A");
    Step();
    EXPECT_EQ(TakeHooks(), Lines());
    // Both requests fall in one frame and the last one counts: B is not entered, but A restarts,
    // unlike after the plain Play above.
    controller.Play("B");
    controller.Play("A");
    Step();
    EXPECT_EQ(TakeHooks(), Lines({"-A", "+A"}));
}

TEST_F(AnimationControllerTest, AFlagClearedOnExitDoesNotPullTheStateBackIn) {
    struct Closing final : StateBehaviour {
        void OnExit(AnimationController& controller) override { controller.Set("Change", false); }
    };
    base.Add("Empty").To("Change", {IsOn("Change")});
    AddRecorded(base, "Change", Clip("Change", 0.5f).Share()).With<Closing>().Then("Empty");
    // Both ways into the state test the same flag, so the exit hook must clear it before they are
    // tested again, or a second "+Change" would follow.
    base.FromAny("Change", {IsOn("Change")});
    controller.Set("Change", true);
    Start();
    Play(3);
    EXPECT_EQ(TakeHooks(), Lines({"+Change", "-Change"}));
}

TEST_F(AnimationControllerTest, UpperLayersCoverTheirMaskAndFadeWithoutJumps) {
    base.Add("Idle", Still(1));
    GraphLayer& upper = graph.AddLayer({.mask = {"Chest"}});
    upper.Add("Empty");
    upper.Add("Raise", Still(3));
    upper.Add("Lower", Still(-1));
    Start();
    EXPECT_EQ(armX(), 1);

    // Each fade is interrupted by the next, and the last runs out.
    for (const auto& [state, frames] : {std::pair{"Raise", 8}, {"Lower", 8}, {"Empty", 8}, {"Raise", 25}}) {
        // A fade takes 20 frames, so the first three are cut off after 8. Even a full swing from 3
        // to -1 is 0.2 per frame, while a jump to another starting pose would exceed 0.25.
        controller.FadeTo(state, 0.4f);
        for (int i = 0; i < frames; ++i) {
            const float before = armX();
            Step();
            ASSERT_LT(std::abs(armX() - before), 0.25f) << state << i;
        }
    }
    EXPECT_EQ(armX(), 3);
    EXPECT_EQ(leg.localPosition().x, 1);
    controller.SetWeight(1, 0.25f);
    Step();
    EXPECT_NEAR(armX(), 1.5f, 1e-4f);
}

TEST_F(AnimationControllerTest, RotationsBlendTheShortWay) {
    const auto yaw = [](float degrees) {
        return Clip("Yaw", 1).Rotate("Arm", {{0, FromEuler(0, degrees, 0)}}).Share();
    };
    // Mix is unset and so 0, midway. The short way from 170 to -170 passes 180, while averaging
    // the numbers would give 0.
    base.Add("Turn", BlendAlong("Mix", {{-1, yaw(170)}, {1, yaw(-170)}}));
    Start();
    EXPECT_TRUE(Near(arm.forward(), -kForward));
}

TEST_F(AnimationControllerTest, ClipsCallCuesDriveValuesAndCarryTheRoot) {
    Gadget& gadget = figure.Add<Gadget>();
    Clip stride("Stride", 0.5f, Ending::Loop);
    stride.At(0, &Gadget::Ring).At(0.3f, &Gadget::Ring).Travel({{0, {}}, {0.5f, {0, 0, 1}}});
    stride.Drive("Pace", {{0, 4}}).Vary("", FieldOf("glow", &Gadget::glow, -1), {{0, 7}});
    base.Add("Stride", stride.Share());
    base.Add("Empty");
    figure.SetEuler({0, 90, 0});
    Start();
    EXPECT_TRUE(Near(figure.position(), {}));
    controller.rootMotion = true;
    // 60 steps are 1.2 s at 1 unit per 0.5 s, so 2.4, along x because of the yaw. Cues fall at 0,
    // 0.3, 0.5, 0.8 and 1 s, which makes five.
    Step(60);
    EXPECT_TRUE(Near(figure.position(), {2.4f, 0, 0}));
    EXPECT_EQ(gadget.rings, 5);
    EXPECT_EQ(controller.Number("Pace"), 4);
    EXPECT_EQ(gadget.glow, 7);

    // A value that no clip drives goes back to rest, and is then free for other code.
    controller.Play("Empty");
    Step();
    EXPECT_EQ(gadget.glow, -1);
    gadget.glow = 2;
    Step();
    EXPECT_EQ(gadget.glow, 2);
}

TEST_F(AnimationControllerTest, TimeFollowsSpeedScaleAndSwitches) {
    base.Add("First");
    base.Add("Second");
    controller.graph = graph.Share();
    controller.Play("Second");
    controller.speed = 0.5f;
    Clock::SetScale(0);
    Step(10);
    EXPECT_EQ(controller.Progress(), 0);
    controller.unscaledTime = true;
    Step(10);
    // Disabling freezes progress and keeps the state: two runs of 10 steps at half speed add up to
    // 0.2.
    controller.SetEnabled(false);
    Step(10);
    controller.SetEnabled(true);
    Step(10);
    EXPECT_EQ(controller.StateName(), "Second");
    EXPECT_NEAR(controller.Progress(), 0.2f, 1e-4f);

    figure.SetActive(false);
    figure.SetActive(true);
    Step();
    EXPECT_EQ(controller.StateName(), "First");
}

TEST_F(AnimationControllerTest, AFaultyHookIsLoggedAndTheStateStillPlays) {
    struct Faulty final : StateBehaviour {
        // The figure has no Gadget, so this call fails. The state must still pose the arm.
        void OnEntry(AnimationController& controller) override { controller.Get<Gadget>()->Ring(); }
    };
    base.Add("Idle", Still(1)).With<Faulty>();
    Start();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(armX(), 1);
}

TEST_F(AnimationControllerTest, BadContentIsRejected) {
    base.Add("Idle").Then("Missing");
    EXPECT_THROW(graph.Share(), std::invalid_argument);
    EXPECT_THROW(Clip("Muddled", 1).Drive("x", {{0.5f, 0}, {0.2f, 1}}), std::invalid_argument);
}

}  // namespace
}  // namespace bw
