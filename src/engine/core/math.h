#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward, in metres. Angles are in degrees.
namespace bw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;  ///< `Quat{}` is the identity; `rotation * vector` turns the vector.
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

/// Unlike std::clamp, harmless when `low` exceeds `high`.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Saturate(float value) {
    return Clamp(value, 0, 1);
}
/// -1 below zero, else 1.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}
/// The nearest whole number; halves go to the even one.
inline int Round(float value) {
    return static_cast<int>(std::nearbyint(value));
}
/// `value` brought into [0, period).
float Wrap(float value, float period);
/// `value` bouncing between 0 and `length`.
float Bounce(float value, float length);
/// The same direction in (-180, 180].
float WrapAngle(float degrees);

// Every interpolation clamps `t` to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return t >= 1 ? to : from + (to - from) * Saturate(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return t >= 1 ? to : from + (to - from) * Saturate(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return t >= 1 ? to : from + (to - from) * Saturate(t);
}
/// Normalised straight blend along the shorter way.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
/// Blends two angles along the shorter way.
float BlendAngle(float from, float to, float t);
/// Where `value` lies between `from` and `to`, in 0..1.
constexpr float Fraction(float from, float to, float value) {
    return from == to ? 0 : Saturate((value - from) / (to - from));
}
/// An S-curve from 0 to 1.
constexpr float Smooth(float t) {
    return Saturate(t) * Saturate(t) * (3 - 2 * Saturate(t));
}

// These advance by at most the given step and land exactly on the goal.
float MoveToward(float from, float goal, float step);
Vec3 MoveToward(Vec3 from, Vec3 goal, float step);
float TurnToward(float fromDegrees, float goalDegrees, float stepDegrees);
Quat TurnToward(Quat from, Quat goal, float stepDegrees);
/// Turns a direction and keeps its length.
Vec3 TurnToward(Vec3 from, Vec3 goal, float stepDegrees);

// A critically damped spring that arrives in about `seconds`. The caller keeps `velocity` between calls.
float Spring(float from, float goal, float& velocity, float seconds, float elapsed,
             float maxSpeed = kInfinity);
Vec3 Spring(Vec3 from, Vec3 goal, Vec3& velocity, float seconds, float elapsed, float maxSpeed = kInfinity);
float SpringAngle(float from, float goal, float& velocity, float seconds, float elapsed);

inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float LengthSquared(Vec3 v) {
    return glm::dot(v, v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
/// `v` without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
/// A near-zero vector gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// A near-zero rotation gives the identity.
Quat Normalized(Quat q);
Vec3 LimitLength(Vec3 v, float maxLength);
/// The part of `v` along `direction`.
Vec3 Along(Vec3 v, Vec3 direction);
/// The part of `v` in the plane with this normal.
inline Vec3 Across(Vec3 v, Vec3 normal) {
    return v - Along(v, normal);
}

/// 0..180; 0 when either vector is near zero.
float Angle(Vec3 a, Vec3 b);
/// -180..180; positive when a positive turn about `axis` leads from `a` to `b`.
float AngleAbout(Vec3 a, Vec3 b, Vec3 axis);
float Angle(Quat a, Quat b);

/// Applies roll (z), then pitch (x), then yaw (y). Positive pitch looks down; positive yaw turns toward +x.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float pitch, float yaw, float roll) {
    return FromEuler({pitch, yaw, roll});
}
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AxisRotation(Vec3 axis, float degrees);
/// The rotation whose forward is `direction`; the identity for a near-zero direction.
Quat LookAlong(Vec3 direction, Vec3 up = kUp);
/// The shortest turn that takes one direction to another.
Quat RotationBetween(Vec3 from, Vec3 to);
/// The opposite of a unit rotation.
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

}  // namespace bw
