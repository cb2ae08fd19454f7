/*
 * Turns a few key postures into a movement that can be asked for a posture at any time, and
 * samples such a movement into a clip. Through takes the key postures apart into channels, runs a
 * curve along each, and puts the curves' values back into a posture when asked. Bake solves a
 * posture per frame and stores the hips' path and the bones' turns against their parents.
 * Breathing makes its loop from sines instead of keys.
 */
#include "content/people/motion/performance.h"

#include <span>

namespace bw {
namespace {

/// Calls `visit` with each vector and rotation of a posture, always in the same order.
void VisitChannels(Posture& p, auto&& visit) {
    // A channel is known by its turn in this order alone. Through writes and reads channels by
    // this same walk, so a field left out here would keep the first key's value.
    const auto all = [&](auto&... channels) { (visit(channels), ...); };
    all(p.hips, p.pelvis, p.trunk, p.head, p.onGun.position, p.onGun.rotation);
    for (Posture::FootPlace& foot : p.feet) all(foot.ankle, foot.rotation);
    for (Posture::HandPlace& hand : p.hands) all(hand.grip.position, hand.grip.rotation, hand.elbow);
}

void Append(Keys<Vec4>& keys, float time, Vec3 value) {
    keys.push_back({time, Vec4{value, 0}});
}
/// Of a rotation's two signs, takes the one nearer the key before.
void Append(Keys<Vec4>& keys, float time, Quat value) {
    const Vec4 packed{value.x, value.y, value.z, value.w};
    // Both signs mean the same rotation, but the curves blend plain numbers: from (0, 0, 0, 1) to
    // (0, 0, 0, -1) they would pass through zero instead of standing still.
    keys.push_back({time, !keys.empty() && glm::dot(keys.back().value, packed) < 0 ? -packed : packed});
}

void Unpack(Vec4 packed, Vec3& value) {
    value = Vec3{packed};
}
void Unpack(Vec4 packed, Quat& value) {
    value = Normalized(Quat{packed.w, packed.x, packed.y, packed.z});
}

/// The left hand is bound to the gun only between two keys that both have it there.
bool IsSupportingAt(const std::vector<KeyPosture>& keys, float seconds) {
    // Needs at least two keys. With keys at 0, 1 and 2 s, a time of exactly 1 still belongs to the
    // first pair, and 1.1 to the second.
    size_t next = 1;
    while (next + 1 < keys.size() && keys[next].time < seconds) ++next;
    return keys[next - 1].posture.supporting && keys[next].posture.supporting;
}

}  // namespace

Clip Performance::Bake(std::string_view name) const {
    const std::vector<Bone>& bones = HumanSkeleton()->bones;
    const int frames = std::max(Round(length * framesPerSecond), 1);
    Keys<Vec3> hips;
    std::array<Keys<Quat>, Human::kBoneCount> rotations;
    // A loop leaves out the sample at its end, which would repeat the first: 2.4 s at 5 frames a
    // second gives 12 samples, the last at 2.2 s. Other endings get a 13th at 2.4 s.
    for (int frame = 0; frame < frames + (ending != Ending::Loop); ++frame) {
        const float time = Lerp(0, length, static_cast<float>(frame) / frames);
        const BonePoses poses = Solve(at(time));
        hips.push_back({time, poses[Human::Hips].position});
        for (size_t i = 0; i < bones.size(); ++i) {
            const Quat parent = bones[i].parent < 0 ? Quat{} : poses[bones[i].parent].rotation;
            rotations[i].push_back({time, Inverse(parent) * poses[i].rotation});
        }
    }
    Clip clip(std::string{name}, length, ending);
    clip.Move(bones[Human::Hips].name, hips, Flow::Straight);
    for (size_t i = 0; i < bones.size(); ++i) clip.Rotate(bones[i].name, rotations[i], Flow::Straight);
    return clip;
}

Performance Through(const std::vector<KeyPosture>& keys, Ending ending) {
    const bool loops = ending == Ending::Loop;
    const float length = keys.back().time;
    std::vector<Keys<Vec4>> channels;
    for (KeyPosture key : std::span{keys}.first(keys.size() - loops)) {
        // The solver ignores the left hand's own grip while it supports, so that grip may be out
        // of date. Setting it to the place on the gun lets the curve toward a key with a free hand
        // start from there.
        if (key.posture.supporting) {
            key.posture.hand(kLeftSide).grip = key.posture.hand(kRightSide).grip * key.posture.onGun;
        }
        size_t next = 0;
        VisitChannels(key.posture, [&](const auto& value) {
            if (next == channels.size()) channels.emplace_back();
            Append(channels[next++], key.time, value);
        });
    }
    std::vector<KeyedValue> curves;
    curves.reserve(channels.size());
    for (const Keys<Vec4>& channel : channels) curves.emplace_back(channel, Flow::Smooth, loops ? length : 0);

    return {length, ending, [curves = std::move(curves), keys](float seconds) {
                Posture posture = keys.front().posture;
                posture.supporting = IsSupportingAt(keys, seconds);
                auto curve = curves.begin();
                VisitChannels(posture, [&](auto& value) { Unpack((curve++)->At(seconds), value); });
                return posture;
            }};
}

Performance Breathing(const Posture& posture) {
    constexpr float kSeconds = 2.4f;
    const auto at = [posture](float seconds) {
        const float angle = 2 * kPi * seconds / kSeconds, breath = std::sin(angle);
        Posture now =
            posture.Sway({0.004f * std::cos(angle), 0.003f * breath, 0}).Bend({-1.1f * breath, 0, 0});
        // Head and grips are stored against the chest and would tip with it. This turn cancels the
        // bend, so that they keep their direction.
        const Quat undo = Inverse(now.trunk) * posture.trunk;
        for (Posture::HandPlace& hand : now.hands) hand.grip.rotation = undo * hand.grip.rotation;
        now.head = undo * now.head;
        return now;
    };
    return {kSeconds, Ending::Loop, at, 5};
}

}  // namespace bw
