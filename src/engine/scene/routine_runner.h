#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace bw {

/// Keeps the running routines of all components and resumes them.
class RoutineRunner {
public:
    /// The places in a frame where routines go on.
    enum class Moment { PhysicsStep, Frame, FrameEnd };

    void Begin(Component& owner, Component::RoutineName name, Routine routine);
    /// An all-zero `name` ends all of the owner's routines.
    void End(const Component& owner, Component::RoutineName name);

    /// Resumes, in the order they began, the routines whose wait is over.
    void Resume(Moment moment);
    /// Frees ended routines. None may be running.
    void Sweep();

private:
    struct Run {
        Ref<Component> owner;  ///< Empty once the run has ended.
        Component::RoutineName name;
        Routine routine;
        RoutineWait wait;
        std::int64_t pausedInFrame = 0;
    };

    static bool IsReady(const Run& run, Moment moment);
    static void Advance(Run& run);

    std::vector<std::unique_ptr<Run>> runs_;
};

}  // namespace bw
