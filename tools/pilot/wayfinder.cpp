/*
 * Turns a route over the navigation mesh into one point to head for per call, checking progress
 * first so that a random detour overrides the route while it lasts.
 */
#include "pilot/wayfinder.h"

#include <utility>

#include "engine/navigation/navigation.h"
#include "engine/scene/clock.h"

namespace bw {
namespace {

constexpr float kReplanSeconds = 0.7f;
constexpr float kCornerReach = 0.35f;
constexpr float kStuckSeconds = 1.5f;
constexpr float kStuckWithin = 0.6f;
constexpr float kDetourSeconds = 0.6f;

}  // namespace

Vec3 Wayfinder::NextPoint(Vec3 from, Vec3 goal) {
    WatchProgress(from);
    if (Clock::Now() < detourUntil_) return detour_;
    if (Clock::Now() - plannedAt_ > kReplanSeconds || Distance(goal, goal_) > 2) Plan(from, goal);
    while (!corners_.empty() && Length(Flat(corners_.back() - from)) < kCornerReach) corners_.pop_back();
    return corners_.empty() ? goal : corners_.back();
}

void Wayfinder::Plan(Vec3 from, Vec3 goal) {
    const Route route = Navigation::FindRoute(from, goal);
    // Reversed, so that dropping a reached corner is a cheap pop_back.
    corners_.assign(route.corners.rbegin(), route.corners.rend());
    goal_ = goal;
    plannedAt_ = Clock::Now();
}

void Wayfinder::WatchProgress(Vec3 from) {
    const float now = Clock::Now();
    // After a gap of over 0.3 s between calls, or on the first, the stuck timer starts afresh, so
    // a pause does not count as being stuck.
    const bool resumed = now - std::exchange(askedAt_, now) > 0.3f;
    const bool stuck = !resumed && now - anchoredAt_ > kStuckSeconds;
    if (stuck) {
        detour_ = from + FromEuler(0, rng_.Float(0, 360), 0) * kForward * 10.0f;
        detourUntil_ = now + kDetourSeconds;
        // Forces a new plan from wherever the detour ends.
        plannedAt_ = -kInfinity;
    }
    if (stuck || resumed || Distance(from, anchor_) > kStuckWithin) {
        anchor_ = from;
        anchoredAt_ = now;
    }
}

}  // namespace bw
