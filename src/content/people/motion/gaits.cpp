#include "content/people/motion/gaits.h"

#include "content/people/motion/stances.h"

namespace bw {
namespace {

/// One cycle of two steps. A planted foot travels back at exactly `speed`, so it cannot skate.
struct Stride {
    float speed;
    float seconds;
    float contact;  ///< The share of the cycle that each foot is down.
    float hips;     ///< Their mean height.
    float bob;      ///< Positive where the body is highest over the planted foot, as in a walk.
    float lift;     ///< Of the swinging foot.
    float trail;    ///< How far behind the hips the middle of a foot's contact lies.
    float lean;
    float armSwing;
    float elbow;
};

const Stride& StrideOf(Gait gait) {
    static constexpr std::array<Stride, kGaitCount> kStrides{{
        {},
        {},
        // speed, seconds, contact, hips, bob, lift, trail, lean, armSwing, elbow
        {0, 0.7f, 0.6f, 0.945f, 0.006f, 0.07f, 0, 5, 4, 50},
        {1, 1.1f, 0.6f, 0.959f, 0.016f, 0.035f, 0.04f, 3, 18, 18},
        {0.8f, 1.05f, 0.62f, 0.6f, 0.008f, 0.06f, -0.08f, 36, 10, 70},
        {1.2f, 0.95f, 0.58f, 0.87f, 0.012f, 0.06f, 0, 15, 12, 60},
        {1.2f, 0.8f, 0.56f, 0.6f, 0.008f, 0.06f, -0.08f, 38, 10, 70},
        {2, 0.76f, 0.44f, 0.948f, -0.018f, 0.11f, 0.07f, 9, 24, 70},
        {3, 0.72f, 0.36f, 0.945f, -0.024f, 0.19f, 0.1f, 13, 30, 78},
        {4, 0.68f, 0.3f, 0.94f, -0.028f, 0.27f, 0.12f, 17, 38, 82},
        {6.5f, 0.6f, 0.225f, 0.93f, -0.03f, 0.38f, 0.14f, 24, 50, 88},
    }};
    return kStrides.at(static_cast<size_t>(gait));
}

constexpr float kTrackWidth = 0.105f;
constexpr float kToeOut = 6;
/// How much of the way the hips turn toward a sideways heading.
constexpr float kHipsFollow = 0.6f;
constexpr float kFramesPerCycle = 48;

/// A foot's state along its track.
struct Footfall {
    float ahead;
    float height;
    float rock;
};

/// `phase` is 0 in the middle of the foot's contact.
Footfall FootfallAt(const Stride& stride, float phase) {
    const float vigour = Saturate(stride.speed);
    const float strike = (stride.bob > 0 ? -16 : -9) * vigour, pushOff = (36 + 3 * stride.speed) * vigour;
    const float reach = stride.speed * stride.seconds * stride.contact / 2;
    const float sinceLanding = Wrap(phase + stride.contact / 2, 1);
    if (sinceLanding < stride.contact) {
        const float t = sinceLanding / stride.contact, heelOff = Fraction(0.5f, 1, t);
        return {Lerp(reach, -reach, t) - stride.trail, 0,
                strike * (1 - Smooth(t / 0.25f)) + pushOff * heelOff * heelOff};
    }
    // The foot leaves and meets the ground still moving back, and is kicked up early in a run.
    const float t = Fraction(stride.contact, 1, sinceLanding);
    const float backswing = std::min(stride.speed * stride.seconds * (1 - stride.contact), 1.7f);
    const float linger = stride.lift * 0.45f * std::pow(std::sin(kPi * t), 2.0f);
    const float ahead = Lerp(-reach, reach, Smooth(t)) - backswing * t * (1 - t) * (1 - 2 * t) - linger;
    const float arc = std::sin(kPi * t) * (1.45f - t);
    const float trailing = stride.lift * 130 * std::sin(kPi * Saturate(t / 0.7f));
    return {ahead - stride.trail, stride.lift * arc, Lerp(pushOff, strike, Smooth(t)) + trailing};
}

/// Lowers the hips to where the legs still reach their feet.
Posture WithinReach(Posture posture) {
    constexpr float kReach = Human::kThighLength + Human::kShinLength - 0.004f;
    for (const float side : kBothSides) {
        const Vec3 socket = HumanSkeleton()->bones[Human::Sided(Human::RightThigh, side)].rest.position;
        const Vec3 leg = posture.hips + posture.pelvis * socket - posture.foot(side).ankle;
        const float highest = std::sqrt(std::max(kReach * kReach - LengthSquared(Flat(leg)), 0.0f));
        posture.hips.y -= std::max(leg.y - highest, 0.0f);
    }
    return posture;
}

/// Legs that walk toward `course`, which is within a right angle of +z.
Posture Stepping(const Stride& stride, Hold hold, float course, float phase) {
    const float angle = 2 * kPi * phase, hipsYaw = course * kHipsFollow;
    const Quat track = FromEuler(0, course, 0);
    const float sway = 0.022f / std::max(stride.speed, 1.0f) * std::cos(angle);
    Posture posture = Posture(hold).Hips(
        track * Vec3{sway, stride.hips + stride.bob * std::cos(2 * angle), stride.hips < 0.8f ? -0.07f : 0},
        {stride.lean * 0.6f, hipsYaw + 5 * Saturate(stride.speed) * std::sin(angle), 2 * std::cos(angle)});
    const float width = kTrackWidth * (stride.hips < 0.8f || stride.speed == 0 ? 1.4f : 1);
    for (const float side : kBothSides) {
        const Footfall step = FootfallAt(stride, phase + (side < 0 ? 0.5f : 0));
        const Vec3 place = track * Vec3{width * side, 0, step.ahead};
        posture = posture.Plant(side, {place.x, place.z}, course * 0.8f + kToeOut * side, step.rock);
        posture.foot(side).ankle.y += step.height;
    }
    return WithinReach(posture);
}

/// `swing` runs from -1 to 1, and is positive while the right arm is forward.
Posture WithArmSwing(Posture posture, const Stride& stride, Carry carry, float swing) {
    if (carry == Carry::Aimed) return posture;
    const float twist = -swing * stride.armSwing * 0.2f;
    const Quat gaze = posture.trunk * posture.head;
    posture = posture.Bend({0, twist, 0});
    posture.head = Inverse(posture.trunk) * gaze;
    if (IsTwoHanded(posture.hold)) return posture;
    for (const float side : kBothSides) {
        const bool armed = posture.hold == Hold::TwinPistols || (posture.hold == Hold::Pistol && side > 0);
        if (armed && carry == Carry::Raised) continue;
        const float forward = swing * side * stride.armSwing * (armed ? 0.6f : 1);
        posture = posture.Arm(side, forward - stride.elbow * 0.12f, stride.elbow + forward * 0.35f, 12);
    }
    return posture;
}

}  // namespace

float GaitSpeed(Gait gait) {
    return StrideOf(gait).speed;
}

Performance PerformGait(Gait gait, Hold hold, Carry carry, float heading) {
    if (gait == Gait::Stand) return Breathing(Standing(hold, carry));
    if (gait == Gait::Crouch) return Breathing(Kneeling(hold, carry));

    // Going backward is going forward with time reversed.
    const bool backward = std::abs(heading) > 90;
    const float course = backward ? WrapAngle(heading + 180) : heading;
    Stride stride = StrideOf(gait);
    if (backward) stride.lift *= 0.6f;
    if (stride.hips > 0.8f) stride.lean *= Lerp(1.0f, 0.35f, std::abs(heading) / 135);

    const auto at = [=](float seconds) {
        const float phase = seconds / stride.seconds * (backward ? -1 : 1);
        const float lean = stride.lean * (carry == Carry::Aimed ? 0.75f : 1);
        const Posture carrying = Carrying(Stepping(stride, hold, course, phase), carry, {lean, 0});
        return WithArmSwing(carrying, stride, carry, std::sin(2 * kPi * phase));
    };
    return {stride.seconds, Ending::Loop, at, kFramesPerCycle / stride.seconds};
}

}  // namespace bw
