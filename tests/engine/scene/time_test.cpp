/*
 * Puts a counting component through frames, physics steps, delayed calls and coroutines, and
 * checks its counters against the clock. Worker only records what happens to it; the tests
 * schedule its methods, move the world on with Play, in seconds, or Step, in frames, and then
 * compare. Scale and delays are set before time is played, since the expected counts follow from
 * both.
 */
#include "support/world_test.h"

namespace bw {
namespace {

class Worker final : public Component {
public:
    int frames = 0, steps = 0, ticks = 0, tocks = 0, progress = 0;
    float frameTime = -1, stepTime = -1;

    void Tick() { ++ticks; }
    void Tock() { ++tocks; }
    // Schedules itself again from inside its own call. A zero delay must therefore mean the next
    // frame: run at once, it would never let the frame end.
    void TickForEver() {
        ++ticks;
        Schedule(&Worker::TickForEver, 0);
    }
    void CancelTock() { Cancel(&Worker::Tock); }

    // Adds before its first wait, so StartRoutine itself already raises progress.
    Routine Count(int by) {
        for (;;) {
            progress += by;
            co_await NextFrame();
        }
    }
    Routine Nap(bool real) {
        co_await (real ? WaitReal(1) : Wait(1));
        ++progress;
    }
    Routine NapTwiceThenFail() {
        co_await Nap(false);
        co_await Nap(false);
        co_await Fail();
        ++progress;
    }
    // Code that is already running is not cut short, so the first addition still counts. The
    // routine ends at its next wait, and showing the object again does not bring it back.
    Routine HideSelf() {
        object().SetActive(false);
        ++progress;
        object().SetActive(true);
        co_await NextFrame();
        ++progress;
    }

private:
    Routine Fail() {
        co_await NextPhysicsStep();
        Ref<Object>()->SetActive(true);
    }
    void OnFrame() override {
        ++frames;
        frameTime = Clock::FrameTime();
    }
    void OnPhysicsStep() override {
        ++steps;
        stepTime = Clock::FrameTime();
    }
};

class TimeTest : public WorldTest {
protected:
    Worker& worker = Object::Make("worker").Add<Worker>();
};

TEST_F(TimeTest, PhysicsStepsFollowScaledTime) {
    frameTime = 1.0f / 30;
    // Three seconds are 90 frames at every scale, but at 0.2 they hold only 0.6 s of scaled time,
    // which is 30 steps of 0.02 s.
    for (const auto& [scale, steps] : {std::pair{1.0f, 150}, {0.2f, 30}, {0.0f, 0}}) {
        Clock::SetScale(scale);
        worker.frames = worker.steps = 0;
        Play(3);
        EXPECT_EQ(worker.frames, 90);
        EXPECT_EQ(worker.steps, steps) << "at scale " << scale;
        EXPECT_FLOAT_EQ(worker.frameTime, scale / 30);
    }
    // Scale 0 ran no steps, so this value is left from scale 0.2: steps become fewer, not shorter.
    EXPECT_EQ(worker.stepTime, 0.02f);

    Clock::SetScale(1);
    world().Step(60);  // A stall must not be caught up with.
    EXPECT_LE(worker.steps, 17);
}

TEST_F(TimeTest, CallsStackRunWhileHiddenAndAreCancelledByMethod) {
    Clock::SetScale(0.5f);
    for (const float delay : {0.5f, 0.5f, 1.0f}) {
        worker.Schedule(&Worker::Tick, delay);
        worker.Schedule(&Worker::Tock, delay);
    }
    worker.Schedule(&Worker::CancelTock, 0.495f);  // Due in the same frame, and earlier.
    worker.SetEnabled(false);
    worker.object().SetActive(false);
    Play(0.98f);
    EXPECT_EQ(worker.ticks, 0);
    Step();
    // Half speed stretches 0.5 s to one second of play, so this frame brings both early calls and
    // leaves the one due at 1.0.
    EXPECT_EQ(worker.ticks, 2);
    EXPECT_TRUE(worker.IsScheduled(&Worker::Tick));
    Play(1);
    EXPECT_EQ(worker.ticks, 3);
    // Cancelling drops all three calls of Tock, including the one due later.
    EXPECT_EQ(worker.tocks, 0);
    EXPECT_FALSE(worker.IsScheduled(&Worker::Tick));
}

TEST_F(TimeTest, ZeroDelaysAndTinyRepeatsRunOnceAFrame) {
    worker.Schedule(&Worker::TickForEver, 0);
    worker.ScheduleRepeating(&Worker::Tock, 0, 0.001f);
    EXPECT_EQ(worker.ticks, 0);
    Step(10);
    EXPECT_EQ(worker.ticks, 10);
    EXPECT_EQ(worker.tocks, 10);

    Clock::SetScale(0);
    Step(10);
    EXPECT_EQ(worker.tocks, 10);

    worker.StartRoutine(&Worker::Count, 1);
    DestroyComponent(worker);
    Step(3);  // The sanitizers would see a call or routine that outlived its component.
}

TEST_F(TimeTest, RoutinesSurviveDisablingButNotHidingAndStopByName) {
    worker.StartRoutine(&Worker::Count, 1);
    worker.StartRoutine(&Worker::Count, 10);
    worker.StartRoutine(&Worker::Nap, false);
    EXPECT_EQ(worker.progress, 11);
    worker.SetEnabled(false);
    Step();
    EXPECT_EQ(worker.progress, 22);

    // Stops both Counts, since they share a method; Nap goes on and adds the 23rd.
    worker.StopRoutine(&Worker::Count);
    Play(1);
    EXPECT_EQ(worker.progress, 23);

    worker.progress = 0;
    worker.StartRoutine(&Worker::Nap, false);
    worker.StartRoutine(&Worker::HideSelf);
    Play(2);
    EXPECT_EQ(worker.progress, 1);
}

TEST_F(TimeTest, OnlyRealWaitsPassWhilePaused) {
    Clock::SetScale(0);
    worker.StartRoutine(&Worker::Nap, false);
    worker.StartRoutine(&Worker::Nap, true);
    Play(0.98f);
    EXPECT_EQ(worker.progress, 0);
    Play(3);
    EXPECT_EQ(worker.progress, 1);
}

TEST_F(TimeTest, AnAwaitedRoutineRunsToItsEndAndItsFaultEndsTheCaller) {
    worker.StartRoutine(&Worker::NapTwiceThenFail);
    Play(1.5f);
    EXPECT_EQ(worker.progress, 1);
    Play(2);
    // The addition after Fail is never reached, so only the two naps count.
    EXPECT_EQ(worker.progress, 2);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace bw
