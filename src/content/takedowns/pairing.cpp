/*
 * Combines and re-times performances by wrapping their `at` functions, so postures are worked out
 * only when a moment is asked for. The wrappers hold copies of what they wrap, and so outlive the
 * caller's temporaries. The posture helpers at the end give the takedowns a common starting
 * stance.
 */
#include "content/takedowns/pairing.h"

namespace bw {
namespace {

constexpr float kStepHeight = 0.09f;
constexpr float kFallKeyGap = 0.08f;

KeyedValue CurveOf(const Keys<float>& values) {
    Keys<Vec4> keys;
    for (const auto& [time, value] : values) keys.push_back({time, Vec4{value}});
    return {keys, Flow::Smooth};
}

}  // namespace

Performance Touching(const Performance& attacker, const Performance& victim,
                     const std::vector<Handhold>& contacts) {
    Performance paired = attacker;
    for (const Handhold& contact : contacts) {
        // Each contact wraps the result of those before it, so a second contact for the same hand
        // blends from where the first left it.
        paired.at = [before = paired.at, victim, contact, curve = CurveOf(contact.share)](float seconds) {
            Posture posture = before(seconds);
            const float share = curve.At(seconds).x;
            if (share <= 0) return posture;
            const Pose bone = Solve(victim.at(seconds))[contact.bone];
            // The goal is put in the attacker's chest axes, which is right only while both
            // performances share the same axes.
            const Pose goal =
                posture.ChestPose().ToLocal(bone * Pose{contact.offset, FromEuler(contact.turn)});
            const Pose& own = posture.hand(contact.side).grip;
            return posture.GripAtChest(contact.side, {Lerp(own.position, goal.position, share),
                                                      Slerp(own.rotation, goal.rotation, share)});
        };
    }
    return paired;
}

Performance Placed(const Performance& performance, Vec3 offset, float yaw) {
    return {performance.length, performance.ending,
            [=](float seconds) { return performance.at(seconds).Placed(offset, yaw); }};
}

Performance SeenFrom(const Performance& performance, Vec3 place, float yaw) {
    // The inverse of Placed: with no yaw and `place` at {0, 0, -1}, a point there comes out at the
    // origin.
    return Placed(performance, FromEuler(0, -yaw, 0) * -place, -yaw);
}

Performance Between(const Performance& performance, float from, float to) {
    return {to - from, Ending::Hold, [=](float seconds) { return performance.at(from + seconds); }};
}

void AppendFall(std::vector<KeyPosture>& keys, float time, const Performance& death, float from,
                Vec3 offset) {
    // Running one gap past the length makes sure that the death's end is reached: with length 1
    // and `from` 0.62, the last sample is at 1.02.
    for (float since = 0; from + since < death.length + kFallKeyGap; since += kFallKeyGap) {
        keys.push_back({time + since, death.at(from + since).Placed(offset)});
    }
}

Posture Stance(Vec3 hips, float lean, Vec2 leftFoot, Vec2 rightFoot) {
    // The lean is shared between hips and trunk: 20 degrees become 12 and 8.
    return Posture(Hold::Unarmed)
        .Hips(hips, {lean * 0.6f, 0, 0})
        .Trunk({lean * 0.4f, 0, 0})
        .Gaze({4, 0, 0})
        .Plant(kLeftSide, leftFoot, -10)
        .Plant(kRightSide, rightFoot, 22)
        .Arm(kLeftSide, 15, 70, 16)
        .Arm(kRightSide, 5, 70, 16);
}

Posture Stepping(Posture posture, float side) {
    posture.foot(side).ankle.y += kStepHeight;
    return posture;
}

}  // namespace bw
