/*
 * Reads and sets the current world's clock; the advancing of time happens elsewhere. Inside a
 * physics step FrameTime and PreciseNow switch to the step's values, and Now and SceneTime follow
 * because they build on PreciseNow.
 */
#include "engine/scene/clock.h"

#include "engine/scene/world_state.h"

namespace bw::Clock {
namespace {

// Keeps the divisor in StepFraction above zero.
constexpr float kShortestStep = 1e-4f;

ClockState& State() {
    return CurrentState().clock;
}

}  // namespace

float FrameTime() {
    return State().inPhysicsStep ? State().physicsStep : State().frameTime;
}
float SmoothedFrameTime() {
    return State().frameTime > 0 ? State().smoothedRealFrameTime * State().scale : 0;
}
float RealFrameTime() {
    return State().realFrameTime;
}
float Now() {
    return static_cast<float>(PreciseNow());
}
double PreciseNow() {
    return State().inPhysicsStep ? State().physicsNow : State().now;
}
double RealNow() {
    return State().realNow;
}
float SceneTime() {
    // Subtracts in double and narrows afterwards, so a young scene in an old world keeps its
    // precision.
    return static_cast<float>(PreciseNow() - State().sceneBegan);
}
std::int64_t FrameNumber() {
    return State().frame;
}

float Scale() {
    return State().scale;
}
void SetScale(float scale) {
    State().scale = std::max(0.0f, scale);
}

float PhysicsStep() {
    return State().physicsStep;
}
void SetPhysicsStep(float seconds) {
    State().physicsStep = std::max(kShortestStep, seconds);
}
bool InPhysicsStep() {
    return State().inPhysicsStep;
}
float StepFraction() {
    // With now 1.03, the last step at 1.02 and a step of 0.02, the share is 0.5.
    return Saturate(static_cast<float>(State().now - State().physicsNow) / State().physicsStep);
}

int TargetFrameRate() {
    return State().targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = std::max(1, framesPerSecond);
}

void SetSuspended(bool suspended) {
    State().suspended = suspended;
}

}  // namespace bw::Clock
