#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace bw {

/// The scheduled calls of all components.
class CallQueue {
public:
    /// An `interval` above 0 repeats the call.
    void Add(Component& target, Component::Method method, double due, float interval);
    /// A null `method` cancels all of the target's calls.
    void Cancel(const Component& target, Component::Method method);
    bool Has(const Component& target, Component::Method method) const;

    /// Runs what is due, earliest first. Calls that these schedule wait for the next run.
    void RunDue(double now);

private:
    struct Call {
        Ref<Component> target;  ///< Empty once the call is spent or cancelled.
        Component::Method method;
        double due;
        float interval;
    };

    std::vector<Call> calls_;  ///< In the order they were scheduled.
    std::vector<size_t> due_;
};

}  // namespace bw
