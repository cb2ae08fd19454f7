/*
 * Holds scheduled calls and runs the due ones in order of time. Spent and cancelled calls only
 * lose their target and are erased when the next run begins, so the indices in `due_` hold while
 * methods add or cancel calls.
 */
#include "engine/scene/call_queue.h"

#include <algorithm>

#include "engine/scene/world_state.h"

namespace bw {
namespace {

/// Just enough that a repeating call is not due again until time has moved.
constexpr double kShortestRepeat = 1e-4;

}  // namespace

void CallQueue::Add(Component& target, Component::Method method, double due, float interval) {
    calls_.push_back({target, method, due, interval});
}

void CallQueue::Cancel(const Component& target, Component::Method method) {
    for (Call& call : calls_) {
        if (call.target.get() == &target && (!method || call.method == method)) call.target = nullptr;
    }
}

bool CallQueue::Has(const Component& target, Component::Method method) const {
    return std::ranges::any_of(
        calls_, [&](const Call& call) { return call.target.get() == &target && call.method == method; });
}

void CallQueue::RunDue(double now) {
    std::erase_if(calls_, [](const Call& call) { return !call.target; });
    due_.clear();
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (ClockState::Reached(calls_[i].due, now)) due_.push_back(i);
    }
    // Stable, so calls due at the same time run in the order they were scheduled.
    std::ranges::stable_sort(due_, {}, [this](size_t i) { return calls_[i].due; });

    for (const size_t index : due_) {
        CurrentState().life.RunStarts();
        // A copy, because the method may schedule calls and so move the vector's elements.
        const Call call = calls_[index];
        if (!call.target) continue;
        if (call.interval > 0) {
            // Due 1.0 with interval 0.5 gives 1.5 at time 1.2, but 3.0001 at time 3.0: missed
            // repeats are dropped.
            calls_[index].due = std::max(call.due + call.interval, now + kShortestRepeat);
        } else {
            calls_[index].target = nullptr;
        }
        Guarded(*call.target, [&] { (*call.target.*call.method)(); });
    }
}

}  // namespace bw
