/*
 * Checks in which order the engine calls a component's hooks, and how spawning, destruction,
 * faults and scene loads fit into a frame. Probes append every hook to one shared trace and then
 * run the handler a test has stored for it, so a test can act from the middle of a frame. It then
 * compares the trace, sometimes only its end, with the order expected. TakeTrace empties it, so
 * each comparison starts where the last one stopped.
 */
#include "engine/scene/scenes.h"
#include "support/world_test.h"

namespace bw {
namespace {

// Shared by all probes and by all tests in the file, so the fixture clears it before each one.
std::string trace;

std::string TakeTrace() {
    return std::exchange(trace, {});
}

/// Notes each hook as "name.hook ", and runs what the test put on it.
class Probe final : public Component {
public:
    std::map<std::string, std::function<void()>> on;

    void Called() { Note("call"); }

private:
    void Note(const std::string& hook) {
        trace += object().name() + '.' + hook + ' ';
        // The hook is noted first, so whatever its handler sets off comes later in the trace. The
        // look-up avoids calling an empty function, which would throw.
        if (on.contains(hook)) on[hook]();
    }
    void OnCreate() override { Note("create"); }
    void OnEnabled() override { Note("on"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("off"); }
    void OnDestroyed() override { Note("gone"); }
};

class LifeCycleTest : public WorldTest {
protected:
    LifeCycleTest() { trace.clear(); }

    static Probe& MakeProbe(const char* name) { return Object::Make(name).Add<Probe>(); }
};

TEST_F(LifeCycleTest, CreationWaitsForTheFirstActivationAndStartForEnabling) {
    Object& parent = Object::Make("parent");
    parent.SetActive(false);
    Probe& probe = parent.AddChild("a").Add<Probe>();
    probe.SetEnabled(false);
    Step();
    EXPECT_EQ(TakeTrace(), "");

    // The object is active now but the component is still disabled: it is created, and neither
    // enabled nor started.
    parent.SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.create ");
    Step();
    EXPECT_EQ(TakeTrace(), "");

    probe.SetEnabled(true);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.on a.off a.on ");
    // Start comes once, in the first step after enabling, however often the object was switched in
    // between.
    Step(2);
    EXPECT_EQ(TakeTrace(), "a.start a.physics a.frame a.late a.physics a.frame a.late ");
}

TEST_F(LifeCycleTest, ASceneWakesWholeAndStepsInTheOrderContentSets) {
    Scenes::Add({"first", [] {
                     Probe& a = MakeProbe("a");
                     a.on["create"] = [&a] { a.Schedule(&Probe::Called, 0); };
                     // Set while the scene is being built, before anything wakes, so b comes first
                     // in every phase although it was made second.
                     MakeProbe("b").SetStepOrder(-1);
                 }});
    Scenes::Load("first");
    Step();
    // Each object is created and enabled in one go, then all are started, then each phase runs
    // through all of them. The call scheduled with no delay falls between the frame and late
    // phases.
    EXPECT_EQ(TakeTrace(),
              "b.create b.on a.create a.on b.start a.start b.physics a.physics b.frame a.frame a.call b.late "
              "a.late ");
}

TEST_F(LifeCycleTest, ASpawnedTemplateIsWiredAndPlacedBeforeItWakes) {
    Vec3 seen;
    const Template build = [&]() -> Object& {
        Probe& probe = MakeProbe("new");
        // The handler is stored while the template builds, and runs only when the finished object
        // wakes, already in its place.
        probe.on["create"] = [&seen, &probe] {
            seen = probe.object().position();
            probe.Schedule(&Probe::Called, 0);
        };
        return probe.object();
    };
    Probe& spawner = MakeProbe("old");
    spawner.on["frame"] = [&] { Spawn(build, {1, 2, 3}); };
    Step();
    EXPECT_EQ(seen, Vec3(1, 2, 3));
    // Spawned in the middle of the frame phase, the new object starts at once and joins the late
    // phase, but gets no frame hook of its own yet.
    EXPECT_TRUE(TakeTrace().ends_with("old.frame new.create new.on new.start new.call old.late new.late "));
}

TEST_F(LifeCycleTest, AComponentThatHidesItselfWhileWakingIsNeverEnabled) {
    // Waking waits until this function has returned, so the handler is in place when OnCreate
    // runs.
    Assemble([] {
        Probe& probe = MakeProbe("a");
        probe.on["create"] = [&probe] { probe.object().SetActive(false); };
    });
    Step();
    EXPECT_EQ(TakeTrace(), "a.create ");
}

TEST_F(LifeCycleTest, DestructionComesAtTheFramesEndAndEmptiesEveryReference) {
    static Ref<Probe> handle;
    Probe& parent = MakeProbe("a");
    handle = parent.object().AddChild("b").Add<Probe>();
    const Ref<Object> bystander = Object::Make("c");
    Probe& lone = bystander->Add<Probe>();
    const Ref<Object> doomedInTurn = Object::Make("d");
    parent.on["frame"] = [&] {
        Destroy(parent.object());
        // A second request for the same object, like the null one below, must have no effect: each
        // hook appears once in the trace.
        Destroy(parent.object());
        DestroyComponent(lone);
        Destroy(nullptr);
    };
    parent.on["gone"] = [&] {
        // During the gone hooks a reference to a child that is being destroyed still works; it is
        // empty only afterwards.
        EXPECT_TRUE(handle);
        // Asked for while others are being destroyed, and still carried out in the same step.
        Destroy(doomedInTurn);
    };
    Step();
    EXPECT_TRUE(TakeTrace().ends_with("a.late b.late c.late a.off b.off c.off a.gone b.gone c.gone "));
    EXPECT_FALSE(doomedInTurn);
    EXPECT_FALSE(bystander->Get<Probe>());
    // New probes may take over the freed storage, and the old reference must not come to life by
    // pointing at one of them.
    for (int i = 0; i < 8; ++i) MakeProbe("takes a freed slot");
    EXPECT_FALSE(handle);

    Destroy(bystander, 1);
    // One step short of the second that was asked for; the next step of 0.02 s completes it.
    Play(0.98f);
    EXPECT_TRUE(bystander);
    Step();
    EXPECT_FALSE(bystander);
}

TEST_F(LifeCycleTest, AFaultIsLoggedOnceAndTheNextHookRuns) {
    // Using an empty reference is the fault. It happens in all three frames but is logged once,
    // under the object's path, and a is still called.
    Object::Make("yard").AddChild("a").Add<Probe>().on["frame"] = [] { Ref<Object>()->SetActive(true); };
    MakeProbe("b");
    Step(3);
    EXPECT_TRUE(TakeTrace().ends_with("a.frame b.frame a.late b.late "));
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("yard/a (") && errors[0].find("Probe") != std::string::npos)
        << errors[0];
}

TEST_F(LifeCycleTest, ReparentingKeepsTheWorldPose) {
    Object& holder = Object::Make("holder");
    holder.SetLocalPose({{5, 0, 0}, FromEuler(0, 90, 0), Vec3{2}});
    holder.AddChild("hidden").SetActive(false);
    Object& thing = Object::Make("thing");
    // A quaternion of length 3 that stands for no turn, so the object must still face forward
    // afterwards.
    thing.Place({5, 1, 4}, Quat(3, 0, 0, 0));

    thing.SetParent(holder);
    EXPECT_TRUE(Near(thing.position(), {5, 1, 4}));
    // The thing is (0, 1, 4) from its holder, whose right is -z after the turn. That is (-4, 1, 0)
    // in the holder's axes, and half of it at scale 2.
    EXPECT_TRUE(Near(thing.localPosition(), {-2, 0.5f, 0}));
    EXPECT_TRUE(Near(thing.forward(), kForward));
    EXPECT_TRUE(Near(thing.scale(), Vec3{1}));
    // The inactive child counts as well and keeps index 0.
    EXPECT_EQ(&holder.child(1), &thing);

    holder.Turn({0, 90, 0});
    // At 180 degrees the local offset, scaled to (-4, 1, 0), points to (4, 1, 0), and the holder
    // stands at x = 5.
    EXPECT_TRUE(Near(thing.position(), {9, 1, 0}));
    // A holder cannot become the child of its own child.
    EXPECT_THROW(holder.SetParent(thing), std::logic_error);
}

TEST_F(LifeCycleTest, ALoadWaitsForTheFramesEndAndSparesWhatOutlivesScenes) {
    Scenes::Add({"menu", [] {}});
    Scenes::Add({"level", [] { Object::Make("ground"); }});
    Probe& old = MakeProbe("old");
    const Ref<Object> lasting = Object::Make("lasting");
    lasting->OutliveScene();
    old.on["frame"] = [] {
        Clock::SetScale(0.5f);
        Scenes::Load(1);
        // The unknown name logs an error and leaves the load requested just before it in force.
        Scenes::Load("nowhere");
    };
    Step();
    EXPECT_TRUE(TakeTrace().ends_with("old.late "));
    EXPECT_EQ(TakeErrors().size(), 1u);

    Step();
    // The frame that asked for the load was finished first; the old scene then goes without
    // another physics or frame hook.
    EXPECT_EQ(TakeTrace(), "old.off old.gone ");
    EXPECT_EQ(Scenes::CurrentName(), "level");
    EXPECT_TRUE(FindNamed("ground") && lasting);
    EXPECT_EQ(Clock::Scale(), 0.5f);
}

TEST_F(LifeCycleTest, ABackgroundLoadPreparesOverFramesAndCanBeHeld) {
    int prepared = 0;
    Scenes::Add({"level", [] {}, {[&] { ++prepared; }, [&] { ++prepared; }}});
    const auto load = Scenes::LoadInBackground("level");
    load->mayFinish = false;
    Step();
    // One preparation runs per step, so the two are spread over two frames.
    EXPECT_EQ(prepared, 1);
    Step(5);
    // With everything prepared, a held load waits at 0.9 and the current scene, here none, stays.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Scenes::CurrentIndex(), -1);

    load->mayFinish = true;
    Step();
    EXPECT_TRUE(load->done);
    EXPECT_EQ(Scenes::CurrentIndex(), 0);
}

TEST_F(LifeCycleTest, ASceneThatFailsHalfBuiltNeverWakes) {
    Scenes::Add({"broken", [] {
                     MakeProbe("a");
                     throw std::runtime_error("no such thing");
                 }});
    Scenes::Load(0);
    Step();
    // The probe built before the exception is removed without a single hook, not even the one for
    // being destroyed.
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_TRUE(RootObjects().empty());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace bw
