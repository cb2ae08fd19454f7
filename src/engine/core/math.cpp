/*
 * Implements the vector, angle and rotation helpers as small functions that build on each other
 * and share no state. Normalized turns a near-zero vector into exactly zero, and TurnAxis,
 * AxisRotation and LookAlong test for that zero to choose a fallback. Wrap carries WrapAngle,
 * which gives the blending, turning and springing of plain angles their shorter way round. A
 * spring's velocity lives with the caller and must be passed back on the next call.
 */
#include "engine/core/math.h"

namespace bw {
namespace {

constexpr float kNearZero = 1e-5f;

Vec3 AnyPerpendicular(Vec3 unit) {
    // The helper axis must not be nearly parallel to the input, or the cross product vanishes; so
    // an input close to the x axis is crossed with up instead of right.
    return Normalized(Cross(unit, std::abs(unit.x) < 0.9f ? kRight : kUp));
}

Vec3 TurnAxis(Vec3 fromUnit, Vec3 toUnit) {
    const Vec3 axis = Normalized(Cross(fromUnit, toUnit));
    // Parallel and opposite directions have no cross product. For opposite ones any perpendicular
    // axis gives a valid half turn.
    return axis == Vec3{} ? AnyPerpendicular(fromUnit) : axis;
}

}  // namespace

float Wrap(float value, float period) {
    const float wrapped = value - std::floor(value / period) * period;
    // Rounding can land on the period itself: -1e-9 with period 360 becomes 360, which lies
    // outside the range and so turns into 0.
    return wrapped >= 0 && wrapped < period ? wrapped : 0;
}

float Bounce(float value, float length) {
    // For value 5 and length 3, Wrap gives 5 within a period of 6, and 3 - |5 - 3| = 1: two back
    // from the far end.
    return length - std::abs(Wrap(value, 2 * length) - length);
}

float WrapAngle(float degrees) {
    // Angles already in range pass through without rounding. Others go by way of 0..360, so 270
    // becomes -90 and -180 becomes 180.
    if (degrees > -180 && degrees <= 180) return degrees;
    const float wrapped = Wrap(degrees, 360);
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Saturate(t);
    // q and -q are the same rotation; a negative dot product means the blend would go the long
    // way, so one side is flipped.
    return Normalized(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return Normalized(t >= 1 ? to : glm::slerp(Normalized(from), Normalized(to), Saturate(t)));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (t >= 1 || Length(from) < kNearZero || Length(to) < kNearZero) return Lerp(from, to, t);
    const Vec3 direction = Normalized(from);
    const Quat turn = AxisRotation(TurnAxis(direction, Normalized(to)), Angle(from, to) * Saturate(t));
    return turn * direction * Lerp(Length(from), Length(to), t);
}

float BlendAngle(float from, float to, float t) {
    return from + WrapAngle(to - from) * Saturate(t);
}

float MoveToward(float from, float goal, float step) {
    return std::abs(goal - from) <= step ? goal : from + Sign(goal - from) * step;
}

Vec3 MoveToward(Vec3 from, Vec3 goal, float step) {
    const float distance = Distance(from, goal);
    // The test for 0 matters when the step is negative, as the division below would then be by 0.
    return distance <= step || distance == 0 ? goal : from + (goal - from) * (step / distance);
}

float TurnToward(float fromDegrees, float goalDegrees, float stepDegrees) {
    const float turn = WrapAngle(goalDegrees - fromDegrees);
    // From 350 to 10 the turn is +20, so a step of 5 gives 355. Results are not wrapped and can
    // pass 360 on the way.
    return std::abs(turn) <= stepDegrees ? goalDegrees : fromDegrees + Sign(turn) * stepDegrees;
}

Quat TurnToward(Quat from, Quat goal, float stepDegrees) {
    const float angle = Angle(from, goal);
    return angle <= stepDegrees || angle == 0 ? goal : Slerp(from, goal, stepDegrees / angle);
}

Vec3 TurnToward(Vec3 from, Vec3 goal, float stepDegrees) {
    if (Length(goal) < kNearZero) return from;
    if (Angle(from, goal) <= stepDegrees) return Normalized(goal) * Length(from);
    return AxisRotation(TurnAxis(Normalized(from), Normalized(goal)), stepDegrees) * from;
}

// Uses the closed-form solution of the damped spring, so a long frame does not make it unstable.
// From 0 to 1 at rest, with seconds 1 and elapsed 0.5: stiffness 2, decay 0.368, offset -1, drift
// -1, so the result is 1 - 2 * 0.368 = 0.264 and the velocity 0.736.
Vec3 Spring(Vec3 from, Vec3 goal, Vec3& velocity, float seconds, float elapsed, float maxSpeed) {
    if (elapsed <= 0) return from;
    seconds = std::max(seconds, 1e-4f);
    const float stiffness = 2 / seconds;
    const float decay = std::exp(-stiffness * elapsed);
    // Caps the speed by pretending the goal is nearer; `from - offset` below is that nearer goal.
    const Vec3 offset = LimitLength(from - goal, maxSpeed * seconds);
    const Vec3 drift = (velocity + stiffness * offset) * elapsed;
    velocity = (velocity - stiffness * drift) * decay;
    const Vec3 next = from - offset + (offset + drift) * decay;
    // Positive once the step has passed the real goal; it then stops there with no velocity left
    // to swing back.
    const bool overshot = Dot(goal - from, next - goal) > 0;
    if (overshot) velocity = {};
    return overshot ? goal : next;
}

float Spring(float from, float goal, float& velocity, float seconds, float elapsed, float maxSpeed) {
    Vec3 alongX{velocity, 0, 0};
    const float next = Spring(kRight * from, kRight * goal, alongX, seconds, elapsed, maxSpeed).x;
    velocity = alongX.x;
    return next;
}

float SpringAngle(float from, float goal, float& velocity, float seconds, float elapsed) {
    // Restates the goal next to `from`: 350 to 10 springs toward 370, so the result can leave
    // 0..360.
    return Spring(from, from + WrapAngle(goal - from), velocity, seconds, elapsed);
}

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > kNearZero ? v / length : Vec2{};
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kNearZero ? v / length : Vec3{};
}

Quat Normalized(Quat q) {
    const float squared = glm::dot(q, q);
    if (std::abs(squared - 1) < 1e-6f) return q;  // Reading and writing back must not drift.
    return squared > kNearZero * kNearZero ? q / std::sqrt(squared) : Quat{};
}

Vec3 LimitLength(Vec3 v, float maxLength) {
    const float length = Length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

Vec3 Along(Vec3 v, Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    // A near-zero direction gives zero, so Across then returns its vector unchanged.
    return unit * Dot(v, unit);
}

float Angle(Vec3 a, Vec3 b) {
    if (Length(a) <= kNearZero || Length(b) <= kNearZero) return 0;
    // Unlike an arc cosine, this stays accurate near 0 and 180 and needs no unit vectors.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float AngleAbout(Vec3 a, Vec3 b, Vec3 axis) {
    return Angle(a, b) * Sign(Dot(axis, Cross(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    const float sine = Length(Vec3{turn.x, turn.y, turn.z});
    // The absolute value treats q and -q alike, which keeps the angle within 0..180.
    return sine < 1e-6f ? 0 : Degrees(2 * std::atan2(sine, std::abs(turn.w)));
}

Quat FromEuler(Vec3 degrees) {
    return AxisRotation(kUp, degrees.y) * AxisRotation(kRight, degrees.x) * AxisRotation(kForward, degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    glm::dvec3 angles{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z),
                      std::atan2(right.y, up.y)};
    if (level < 1e-5) {  // Straight up or down, where yaw and roll are the same turn.
        // Roll is fixed at 0 and yaw takes the whole turn, read from the right axis because
        // forward has no usable heading here.
        angles.y = std::atan2(-right.z, right.x);
        angles.z = 0;
    }
    // Rounding noise must not turn 0 into 359.9999.
    const auto readBack = [](double radians) {
        return std::abs(radians) < 1e-6 ? 0.0f : Wrap(static_cast<float>(glm::degrees(radians)), 360);
    };
    return {readBack(angles.x), readBack(angles.y), readBack(angles.z)};
}

Quat AxisRotation(Vec3 axis, float degrees) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(Radians(degrees), unit);
}

Quat LookAlong(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3{}) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    // `direction` runs along `up`, so no right axis exists; the shortest turn from forward stands
    // in.
    if (right == Vec3{}) return RotationBetween(kForward, forward);
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    const float angle = Angle(from, to);
    return angle == 0 ? Quat{} : AxisRotation(TurnAxis(Normalized(from), Normalized(to)), angle);
}

}  // namespace bw
