/*
 * Plays the world one frame at a time. Each step moves the clock, makes a due scene change, lets
 * physics catch up with game time, then runs input, object steps, due calls, routines and
 * animation in a fixed order, and destroys due objects last. Between these, services get their
 * phases, sorted by their order value. A file-level pointer holds the living world, through which
 * the free functions reach its state.
 */
#include "engine/scene/world.h"

#include <span>

#include "engine/core/log.h"
#include "engine/scene/world_state.h"

namespace bw {
namespace {

constexpr float kLongestFrame = 1.0f / 3;
constexpr float kFrameSmoothing = 0.2f;

World* current = nullptr;

/// FNV-1a.
class Digest {
public:
    void AddBytes(const void* bytes, size_t count) {
        for (const std::byte byte : std::span(static_cast<const std::byte*>(bytes), count)) {
            value_ = (value_ ^ std::to_integer<std::uint64_t>(byte)) * 0x100000001b3;
        }
    }
    void Add(const auto& plain) { AddBytes(&plain, sizeof plain); }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325;
};

void AdvanceClock(ClockState& clock, float realSeconds) {
    ++clock.frame;
    // A frame of one second counts as a third, and a suspended clock gets zero, though the frame
    // number still rises.
    clock.realFrameTime = clock.suspended ? 0 : Clamp(realSeconds, 0, kLongestFrame);
    clock.frameTime = clock.realFrameTime * clock.scale;
    if (clock.realFrameTime > 0) {
        // The first measured frame is taken whole, as there is nothing to blend with. Later ones
        // weigh a fifth: 0.010 smoothed and 0.020 new give 0.012.
        const float share = clock.smoothedRealFrameTime > 0 ? kFrameSmoothing : 1;
        clock.smoothedRealFrameTime = Lerp(clock.smoothedRealFrameTime, clock.realFrameTime, share);
    }
    clock.realNow += clock.realFrameTime;
    clock.now += clock.frameTime;
}

}  // namespace

World::World(std::uint64_t seed) {
    if (current) throw std::logic_error("only one world can exist at a time");
    state_ = std::make_unique<WorldState>(seed);
    // Set last, so a state that fails to construct leaves no world registered.
    current = this;
}

World::~World() {
    // Objects go first, while the services and Current() still work for them. Services then go
    // from the newest to the oldest, so one that was made inside another's constructor outlives
    // it.
    state_->life.DestroyScene(false);
    state_->routines.Sweep();
    while (!services_.empty()) {
        const std::unique_ptr<Service> last = std::move(services_.back());
        services_.pop_back();
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

void World::Step(float realSeconds) {
    ClockState& clock = state_->clock;
    LifeCycle& life = state_->life;
    RoutineRunner& routines = state_->routines;

    AdvanceClock(clock, realSeconds);
    ChangeSceneIfDue();
    life.RunStarts();

    // With steps of 0.02 and a clock that goes from 0 to 0.05, physics runs at 0.02 and 0.04, and
    // the step for 0.06 waits for a later frame. A frame of no game time runs none.
    while (clock.frameTime > 0 && ClockState::Reached(clock.physicsNow + clock.physicsStep, clock.now)) {
        RunPhysicsStep();
    }
    RunServices(&Service::AfterPhysics);

    RunServices(&Service::ReadInput);
    life.RunStep(LifeCycle::Step::Frame);

    state_->calls.RunDue(clock.now);
    life.RunStarts();
    routines.Resume(RoutineRunner::Moment::Frame);

    life.RunStarts();
    RunServices(&Service::Animate);
    life.RunStep(LifeCycle::Step::Late);
    routines.Resume(RoutineRunner::Moment::FrameEnd);
    RunServices(&Service::FinishFrame);

    life.DestroyDue(clock.now);
    routines.Sweep();
}

void World::RunPhysicsStep() {
    ClockState& clock = state_->clock;
    clock.physicsNow += clock.physicsStep;
    clock.inPhysicsStep = true;
    RunServices(&Service::BeforePhysicsStep);
    state_->life.RunStep(LifeCycle::Step::Physics);
    RunServices(&Service::Simulate);
    state_->routines.Resume(RoutineRunner::Moment::PhysicsStep);
    clock.inPhysicsStep = false;
}

void World::ChangeSceneIfDue() {
    const std::function<void()> build = state_->scenes.Advance();
    if (!build) return;
    state_->life.DestroyScene(true);
    RunServices(&Service::OnSceneCleared);
    // The clock has already moved for this frame, so the scene counts as begun at the frame's
    // start.
    state_->clock.sceneBegan = state_->clock.now - state_->clock.frameTime;
    try {
        Assemble(build);
    } catch (const std::exception& fault) {
        Log::Error("building scene \"", state_->scenes.currentName(), "\": ", fault.what());
    }
}

void World::RunServices(void (Service::*phase)()) {
    // Outside the destructor services are only added, so comparing sizes is enough to notice a new
    // one. Install leaves this list alone, which keeps the loop below valid when a phase makes a
    // service.
    if (inOrder_.size() != services_.size()) {  // A service made during a phase joins at the next one.
        inOrder_.clear();
        for (const auto& service : services_) inOrder_.push_back(service.get());
        std::ranges::stable_sort(inOrder_, {}, &Service::order);
    }
    for (Service* service : inOrder_) (service->*phase)();
}

size_t World::NextServiceIndex() {
    // Shared by all worlds: a type keeps its index for the whole run.
    static size_t next = 0;
    return next++;
}

void World::Install(size_t index, std::unique_ptr<Service> service) {
    // A later world may first ask for a type with a high index; the slots below stay null until
    // used.
    if (index >= byIndex_.size()) byIndex_.resize(index + 1);
    byIndex_[index] = services_.emplace_back(std::move(service)).get();
}

std::uint64_t World::StateHash() const {
    Digest digest;
    digest.Add(state_->clock.now);
    // Draws from a copy, so that hashing does not change the play that follows.
    digest.Add(Rng(state_->random).Next());
    for (const Object* root : state_->life.roots()) {
        root->VisitTree(Hidden::Include, [&](const Object& object) {
            digest.AddBytes(object.name().data(), object.name().size());
            digest.Add(object.active());
            digest.Add(object.localPose());
        });
    }
    return digest.value();
}

Rng& Random() {
    return CurrentState().random;
}

}  // namespace bw
