/*
 * Passes a component's requests on to the current world's life cycle, call queue and routines.
 */
#include "engine/scene/component.h"

#include "engine/scene/clock.h"
#include "engine/scene/world_state.h"

namespace bw {

void Component::SetEnabled(bool enabled) {
    // Without an object only the flag changes; Register acts on it later.
    if (std::exchange(enabled_, enabled) != enabled && object_) CurrentState().life.RefreshComponent(*this);
}

void Component::SetStepOrder(int order) {
    stepOrder_ = order;
    // An unlisted component needs no new sort, as joining a list asks for one.
    if (listedSteps_ != 0) CurrentState().life.NoteStepOrderChanged();
}

void Component::WatchObject() {
    watching_ = object_->watched_ = true;
}

void Component::ScheduleCall(Method method, float seconds, float interval) {
    CurrentState().calls.Add(*this, method, Clock::PreciseNow() + std::max(0.0f, seconds), interval);
}

void Component::CancelCalls(Method method) {
    CurrentState().calls.Cancel(*this, method);
}

bool Component::HasCall(Method method) const {
    return CurrentState().calls.Has(*this, method);
}

void Component::BeginRoutine(RoutineName name, Routine routine) {
    if (!object_->activeInScene()) return;
    // Set before Begin, since the routine may hide the object inline and UpdateActivity stops
    // routines only where this is set.
    hasRunRoutines_ = true;
    CurrentState().routines.Begin(*this, name, std::move(routine));
}

void Component::EndRoutines(RoutineName name) {
    CurrentState().routines.End(*this, name);
}

}  // namespace bw
