#pragma once

#include <set>
#include <string>

#include "engine/core/rng.h"
#include "engine/scene/call_queue.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene_director.h"
#include "engine/scene/world.h"

namespace bw {

/// The numbers behind the Clock functions.
struct ClockState {
    double now = 0;
    double realNow = 0;
    double physicsNow = 0;  ///< The time of the latest physics step.
    double sceneBegan = 0;
    std::int64_t frame = 0;
    float frameTime = 0;
    float realFrameTime = 0;
    float smoothedRealFrameTime = 0;
    float scale = 1;
    float physicsStep = 0.02f;
    int targetFrameRate = 60;
    bool inPhysicsStep = false;
    bool suspended = false;

    /// Whether `time` has come, forgiving the rounding of frame times that were given as floats.
    static bool Reached(double time, double current) { return time <= current + 1e-5; }
};

/// The inside of a World, private to the scene module.
struct WorldState {
    explicit WorldState(std::uint64_t seed) : random(seed) {}

    ClockState clock;
    Rng random;
    LifeCycle life;
    CallQueue calls;
    RoutineRunner routines;
    SceneDirector scenes;
    std::set<std::string> reportedFaults;
};

inline WorldState& CurrentState() {
    return World::Current().state();
}

}  // namespace bw
