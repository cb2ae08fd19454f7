/*
 * Camera controllers are built around one shared view and one target, driven by touches, wheel,
 * keys or direct calls, and judged by where the view ends up. Make() wires a controller to both
 * before the test's own setup runs, so a test can override any of that wiring. Many expectations
 * follow from geometry, with the target at the origin and the orbit starting 20 behind it.
 */
#include "engine/addons/touch/look_pad.h"
#include "engine/physics/shapes.h"
#include "game/level/temp_game_manager.h"
#include "game/player/camera/multi_camera_utilities.h"
#include "game/player/camera/vantry/controllers/basic_camera_controller.h"
#include "game/player/camera/vantry/controllers/follow_camera_controllers.h"
#include "game/player/camera/vantry/controllers/lock_target_camera_controller.h"
#include "game/player/camera/vantry/controllers/multi_camera_controller.h"
#include "game/player/camera/view_utilities.h"
#include "support/interface_test.h"

namespace bw {
namespace {

using namespace Vantry::Cameras;
using namespace Vantry::Cameras::Components;

class CameraLibraryTest : public InterfaceTest {
protected:
    // The requires checks let one helper serve controllers of different shapes: a part that a
    // controller lacks is skipped at compile time. Line of sight covers all layers, so a test's
    // obstacles count without being given a layer. The camera is set before setUp, which is how a
    // test can take it away again.
    template <class Controller>
    Controller& Make(const std::function<void(Controller&)>& setUp = [](Controller&) {}) {
        const Object& made = Spawn([&]() -> Object& {
            auto& controller = Object::Make("Controller").Add<Controller>();
            controller.Camera = view.Get<Camera>();
            if constexpr (requires { controller.Target.Target; }) controller.Target.Target = target;
            if constexpr (requires { controller.ViewCollision; })
                controller.ViewCollision.LineOfSightLayers = LayerMask::All();
            setUp(controller);
            return controller.object();
        });
        return *made.Get<Controller>();
    }

    static Object& At(Vec3 position) {
        Object& object = Object::Make("Thing");
        object.SetPosition(position);
        return object;
    }

    float Boom() const { return Distance(view.position(), target.position()); }

    // Exactly one error must be waiting. After several steps this also proves that a controller
    // does not repeat its complaint frame by frame. Only the ending is compared, so whatever
    // precedes the text is free to change.
    void ExpectError(std::string_view text) {
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].ends_with(text)) << errors[0];
    }

    Object& target = Object::Make("Target");
    Object& view = Object::Make("View").Add<Camera>().object();
};

TEST_F(CameraLibraryTest, TheOrbitIgnoresDragsUntilTheBriefingEndsAndStopsAtItsPitchLimit) {
    Make<BasicCameraController>();
    AddBox(screen, {640, 360}, {1280, 720}).Add<LookPad>();
    Touch({100, 700});
    Drag({820, 700});
    EXPECT_TRUE(Near(view.position(), {0, 0, -20}));

    TempGameManager::CutsceneOver = true;
    // The same 720 pixels that did nothing before now turn the orbit by -110 degrees, which reads
    // as 250. The drag after it ends at the limit, straight above the target at the full distance
    // of 20.
    Drag({100, 700});
    EXPECT_NEAR(view.euler().y, 250, 0.1f);
    Drag({100, 0});
    EXPECT_TRUE(Near(view.position(), {0, 20, 0}, 0.01f));
}

TEST_F(CameraLibraryTest, AnObstaclePullsTheCameraInAtOnceAndItEasesBackOut) {
    auto& orbit = Make<BasicCameraController>();
    Step(2);
    Object& wall = At({0, 0, -5}).Add<BoxShape>(Vec3{4, 4, 2}).object();
    Step();
    // The wall is 2 deep around z = -5, so its near face is at -4 and the camera is pulled in to 4
    // within a single step.
    EXPECT_NEAR(Boom(), 4, 0.01f);

    orbit.ViewCollision.IgnoreTheseObjects = {wall};
    Play(0.26f);
    // The way back from 4 to 20 is gradual, and 12 is its midpoint.
    EXPECT_NEAR(Boom(), 12, 0.5f);
    Play(0.3f);
    EXPECT_NEAR(Boom(), 20, 0.01f);

    // With thickness checking on, a pole 0.06 thick is overlooked. At 0.2 it counts, and its near
    // face lies at 5 - 0.1 = 4.9.
    orbit.ViewCollision.ThicknessChecking.Enabled = true;
    auto& pole = At({0, 0, -5}).Add<BoxShape>(Vec3{0.06f, 4, 0.06f});
    Step();
    EXPECT_NEAR(Boom(), 20, 0.01f);
    pole.SetSize({0.2f, 4, 0.2f});
    Step();
    EXPECT_NEAR(Boom(), 4.9f, 0.01f);
}

TEST_F(CameraLibraryTest, TheWheelZoomsWithoutAJumpWhenTurnedAgain) {
    Make<BasicCameraController>();
    Step(2);
    float largestStep = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Two turns together bring the distance from 20 to 14. As no step may reach 0.3, the first
        // ten frames cover less than half of that, so the second turn arrives while the first zoom
        // is still under way.
        if (frame == 0 || frame == 10) Input::Post(WheelEvent{5});
        const float before = Boom();
        Step();
        largestStep = std::max(largestStep, std::abs(Boom() - before));
    }
    EXPECT_NEAR(Boom(), 14, 0.01f);
    EXPECT_LT(largestStep, 0.3f);
}

TEST_F(CameraLibraryTest, AutoRotationLocksOutOtherTurnsAndRaisesDegreeEvents) {
    struct Tally final : Events::HorizontalDegreesListener {
        void DegreesRotated(float degrees) override { sum += degrees; }
        float sum = 0;
    } tally;
    RotationComponent& rotation = Make<SideScrollingCameraController>().Rotation;
    rotation.HorizontalDegreesEvent.Enabled = true;
    rotation.RegisterListener(tally);
    Step();
    rotation.AutoRotateBy(-200, 0, 1,
                          std::make_shared<Vantry::LerpTransformers::SmoothInOutLerpTransformer>());
    // This turn falls in the middle of the automatic one and must be lost: the yaw ends at 360 -
    // 200 = 160, not 190.
    rotation.RotateHorizontally(30);
    Play(1.1f);
    EXPECT_TRUE(Near(view.euler(), {35, 160, 0}, 0.05f));
    // Degree events come in fixed portions, so of the 200 degrees turned 180 are reported and the
    // last 20 are not. Setting a rotation directly, as below, reports nothing and leaves the sum
    // alone.
    EXPECT_EQ(tally.sum, -180);

    rotation.SetRotation(FromEuler(10, 0, 0), false);
    Step();
    EXPECT_TRUE(Near(view.forward(), FromEuler(10, 0, 0) * kForward));
    EXPECT_EQ(tally.sum, -180);
}

TEST_F(CameraLibraryTest, SmartFollowSwingsBehindATargetOnceItMoves) {
    Make<BasicCameraController>([&](auto& orbit) {
        orbit.Rotation.AutoRotation.SmartFollow.SmartFollowOrientationTransform = target;
    });
    target.SetEuler({0, 40, 0});
    // A target that has turned but not moved leaves the camera where it was. The small move below
    // is what starts the swing, which is caught at 0.48 of the 40 degrees, 19.2.
    Play(1);
    EXPECT_EQ(view.euler().y, 0);
    target.Move({0.3f, 0, 0});
    Play(0.24f);
    EXPECT_NEAR(view.euler().y, 19.2f, 0.1f);
    Play(1);
    EXPECT_NEAR(view.euler().y, 40, 0.01f);
}

TEST_F(CameraLibraryTest, InputIsScaledInvertedAndRampedBothWays) {
    InputComponent input;
    input.Smoothing.Enabled = input.Smoothing.Vertical.Enabled = true;
    input.Smoothing.Vertical.DurationIn = 0.2f;
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        input.SetVerticalInput(i < 3 ? std::optional(10.0f) : std::nullopt);
        // The 99 stands for no value, to tell it from a value of 0. An input of 10 becomes -40 at
        // full strength, and the samples show it at none, half and full strength. After the
        // release it starts from full, passes half, and then there is no input at all.
        seen.push_back(std::round(input.ProcessedInput().Vertical.value_or(99)));
        Play(i == 4 ? 0.2f : 0.1f);
    }
    EXPECT_EQ(seen, (std::vector<float>{0, -20, -40, -40, -20, 99}));
}

TEST_F(CameraLibraryTest, ShakeHoldsEachOffsetAndHeadbobSettles) {
    // At distance 0 the view sits on the target, so any offset seen is due to headbob or shake
    // alone.
    auto& orbit = Make<BasicCameraController>([](auto& made) { made.DesiredDistance = 0; });
    orbit.Headbob.Enabled = true;
    Play(0.52f);
    EXPECT_NEAR(view.position().y, 0.5f, 0.01f);
    orbit.Headbob.Enabled = false;
    Play(0.26f);
    EXPECT_NEAR(view.position().y, 0.25f, 0.03f);
    Play(0.3f);
    EXPECT_EQ(view.position().y, 0);

    orbit.ScreenShake.Enabled = true;
    frameTime = 0.01f;
    int changes = 0;
    for (int frame = 0; frame < 40; ++frame) {
        const Vec3 before = view.position();
        Step();
        changes += view.position() != before;
    }
    // Forty frames of 0.01 with 10 changes mean that an offset is held for about four frames
    // rather than drawn anew in each.
    EXPECT_EQ(changes, 10);
}

TEST_F(CameraLibraryTest, AFollowCameraThatAdjustsWhileMovingStopsHalfWay) {
    Make<FollowCameraControllerOldV1>(
        [](auto& follow) { follow.FollowRotation.Mode = Enums::FollowRotationMode::AdjustWhileMoving; });
    target.SetEuler({0, 90, 0});
    for (int frame = 0; frame < 50; ++frame) {
        target.Move({0.1f, 0, 0});
        Step();
    }
    // Standing still must not finish the turn: the camera stays at 45 of the target's 90 degrees.
    Play(2);
    EXPECT_TRUE(Near(view.euler(), {5, 45, 0}, 0.1f));
}

TEST_F(CameraLibraryTest, AHeldCameraWatchesFromItsPlace) {
    Make<HoldPositionCameraController>([](auto& hold) { hold.HoldingPosition = At({0, 3, -10}); });
    target.SetPosition({0, 0, -6});
    Play(1);
    EXPECT_TRUE(Near(view.position(), {0, 3, -10}));
    // From (0, 3, -10) to (0, 0, -6) is (0, -3, 4), of length 5, which gives this direction.
    EXPECT_TRUE(Near(view.forward(), {0, -0.6f, 0.8f}));
}

TEST_F(CameraLibraryTest, TheSwapKeyGlidesBetweenOrbitAndLockAndWaitsForASwitchToEnd) {
    Object& enemy = At({30, 0, 0});
    auto& orbit = Make<BasicCameraController>();
    auto& lock = Make<LockTargetCameraController>([&](auto& made) {
        made.LockTarget.Target = enemy;
        made.Target.Targets = {At({-50, 0, 0}), target};
    });
    auto& multi = Make<MultiCameraController>([&](auto& made) {
        // The order sets the indices checked below: 0 is the orbit and 1 the lock.
        made.CameraControllers = {orbit, lock};
        auto& adjuster = made.object().template Add<MultiCameraLockRotationAdjuster>();
        adjuster.Switcher = made.object().template Add<MultiCameraSwitcher>();
        adjuster.Switcher->Camera = made;
        adjuster.LockTarget = lock;
        adjuster.Basic = orbit;
    });
    Step(3);
    Type(Key::LeftShift);
    Play(1);
    EXPECT_TRUE(multi.IsSwitching());
    // The orbit looks along +z at yaw 0 and the lock along +x at yaw 90, so 45 is the middle of
    // the glide. The lock then stands 10 behind the target, on the side away from the enemy.
    EXPECT_NEAR(view.euler().y, 45, 3);
    Play(2);
    EXPECT_TRUE(Near(view.position(), {-10, 0, 0}, 0.01f));

    lock.LockTarget.Target = At({0, 0, 30});
    Step(3);
    EXPECT_TRUE(lock.LockTarget.IsSwitching());
    Play(1);
    EXPECT_TRUE(Near(view.position(), {0, 0, -10}, 0.01f));

    Type(Key::LeftShift);
    Step(2);
    // Pressed while the glide back to the orbit is running. The press is neither dropped nor
    // obeyed at once: index 0 is still current after 1, and the lock takes over when that glide
    // has ended.
    Type(Key::LeftShift);
    Play(1);
    EXPECT_EQ(multi.CurrentIndex, 0);
    Play(1.2f);
    EXPECT_EQ(multi.CurrentIndex, 1);
}

TEST_F(CameraLibraryTest, SetUpErrorsAreReportedAndTheControllerDoesNotRun) {
    Make<BasicCameraController>([](auto& orbit) { orbit.Camera = nullptr; });
    Step(3);
    ExpectError("Please add a Camera reference to this CameraController.");

    auto& multi = Make<MultiCameraController>();
    Step(3);
    ExpectError("There are no camera controllers attached to this Multi CameraController.");
    EXPECT_FALSE(multi.enabled());

    auto& orbit = Make<BasicCameraController>();
    Make<MultiCameraController>([&](auto& made) {
        made.CameraControllers = {orbit};
        made.CurrentIndex = 3;
    });
    Step(3);
    ExpectError("The index: 3 is not a valid index for a Camera.");

    ZoomComponent second;
    Make<FollowCameraController>([&](auto& follow) { follow.AddCameraComponent(second); });
    ExpectError("The component of type 'ZoomComponent' has already been added to this Camera Controller.");

    // The orbit has already been running, so adding a component now throws, whereas the controller
    // above, still being set up, logged an error. Copying from a component of the wrong type
    // throws as well.
    EXPECT_THROW(orbit.AddCameraComponent(second), std::logic_error);
    EXPECT_THROW(orbit.CopyPublicFields(ZoomComponentOldV1()), std::invalid_argument);
    EXPECT_THROW(second.CopyPublicFields(orbit.Rotation), std::invalid_argument);
    EXPECT_THROW(MultipleRelativeTargetComponent().GetTarget(), std::logic_error);
    second.MinimumDistance = 30;
    orbit.CopyPublicFields(second);
    Step();
    // A minimum of 30 pushes the orbit out from its usual 20, which shows that the copied fields
    // are in use.
    EXPECT_NEAR(Boom(), 30, 0.01f);
}

TEST_F(CameraLibraryTest, AFullWidthDragTurnsHalfWayRound) {
    view.Add<CameraRotation>();
    Touch({0, 0});
    Drag({1280, 360});
    // The full width of 1280 turns 180 degrees, and 360 in height pitches by -45, which reads as
    // 315.
    EXPECT_TRUE(Near(view.euler(), {315, 180, 0}, 0.01f));
}

}  // namespace
}  // namespace bw
