#pragma once

#include "engine/scene/clock.h"
#include "engine/scene/object.h"

namespace bw {

/// The share of the remaining angle that a soldier turns in a second.
inline constexpr float kSoldierTurnRate = 3;

/// The level direction from a soldier to a point; his forward when he stands on it.
inline Vec3 HeadingTo(const Object& soldier, Vec3 point) {
    const Vec3 heading = Flat(point - soldier.position());
    return heading == Vec3{0} ? soldier.forward() : heading;
}

/// One step of a turn, which slows as it ends.
inline void EaseRound(Object& soldier, Quat goal, float rate = kSoldierTurnRate) {
    soldier.SetRotation(Slerp(soldier.rotation(), goal, Clock::FrameTime() * rate));
}

/// One step of a turn toward a point. True, and no step, once he faces it.
inline bool EaseToFace(Object& soldier, Vec3 point, float rate = kSoldierTurnRate) {
    constexpr float kFacingAngle = 0.1f;
    const Vec3 heading = HeadingTo(soldier, point);
    if (Angle(soldier.forward(), heading) <= kFacingAngle) return true;
    EaseRound(soldier, LookAlong(heading), rate);
    return false;
}

}  // namespace bw
