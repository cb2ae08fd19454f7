/*
 * Resumes coroutines at set moments of the frame, according to the wait that each run stores. A
 * pause writes that wait through a pointer shared by nested routines, so the innermost one is
 * resumed directly. Ending a run only empties its owner; the coroutine is freed by a later Sweep.
 */
#include "engine/scene/routine_runner.h"

#include "engine/scene/clock.h"
#include "engine/scene/world_state.h"

namespace bw {

using Kind = RoutineWait::Kind;

Pause NextFrame() {
    return {Kind::Frame, 0};
}
Pause Wait(float seconds) {
    return {Kind::GameTime, Clock::PreciseNow() + seconds};
}
Pause WaitReal(float seconds) {
    return {Kind::RealTime, Clock::RealNow() + seconds};
}
Pause NextPhysicsStep() {
    return {Kind::PhysicsStep, 0};
}
Pause FrameEnd() {
    return {Kind::FrameEnd, 0};
}

void RoutineRunner::Begin(Component& owner, Component::RoutineName name, Routine routine) {
    // Each run has its own heap block, so this reference and the wait pointer stay good when the
    // routine begins others and the list grows.
    Run& run = *runs_.emplace_back(new Run{owner, name, std::move(routine), {}});
    run.routine.handle_.promise().wait = &run.wait;
    run.wait.resume = run.routine.handle_;
    Advance(run);
}

void RoutineRunner::End(const Component& owner, Component::RoutineName name) {
    const bool all = name == Component::RoutineName{};
    for (const auto& run : runs_) {
        if (run->owner.get() == &owner && (all || run->name == name)) run->owner = nullptr;
    }
}

void RoutineRunner::Resume(Moment moment) {
    // The count is fixed first, so routines begun during this pass are not resumed in it.
    for (size_t i = 0, count = runs_.size(); i < count; ++i) {
        if (runs_[i]->owner && IsReady(*runs_[i], moment)) Advance(*runs_[i]);
    }
}

void RoutineRunner::Sweep() {
    std::erase_if(runs_, [](const auto& run) { return !run->owner; });
}

bool RoutineRunner::IsReady(const Run& run, Moment moment) {
    // A wait of 0 seconds begun in frame 7 goes on in frame 8 at the earliest.
    const bool laterFrame = moment == Moment::Frame && run.pausedInFrame < Clock::FrameNumber();
    switch (run.wait.kind) {
        case Kind::Frame: return laterFrame;
        case Kind::GameTime: return laterFrame && ClockState::Reached(run.wait.until, Clock::PreciseNow());
        case Kind::RealTime: return laterFrame && ClockState::Reached(run.wait.until, Clock::RealNow());
        case Kind::PhysicsStep: return moment == Moment::PhysicsStep;
        case Kind::FrameEnd: return moment == Moment::FrameEnd;
    }
    return false;
}

void RoutineRunner::Advance(Run& run) {
    const Component& owner = *run.owner;
    run.wait.resume.resume();
    run.pausedInFrame = Clock::FrameNumber();
    if (!run.routine.handle_.done()) return;
    run.owner = nullptr;
    // Rethrows what escaped the routine, so that it is logged against the owner.
    Guarded(owner, [&] { run.routine.await_resume(); });
}

}  // namespace bw
