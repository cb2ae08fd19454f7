/*
 * Builds clips out of keyed tracks, widening every kind of key to four numbers so that one
 * KeyedValue type serves them all. Object and parameter tracks end up in one list, whereas Travel
 * and Veer are kept apart as root motion and read through TravelBetween. Bad lengths and bad
 * tracks throw while the clip is being built.
 */
#include "engine/animation/clip.h"

#include <stdexcept>

#include "engine/animation/detail/channels.h"
#include "engine/core/strings.h"

namespace bw {
namespace {

template <class T>
Keys<Vec4> Widened(const Keys<T>& keys) {
    Keys<Vec4> wide;
    for (const TimedValue<T>& key : keys) wide.push_back({key.time, Packed(key.value)});
    return wide;
}

}  // namespace

Clip::Clip(std::string name, float length, Ending ending)
    : name_(std::move(name)), length_(length), ending_(ending) {
    // Written as a negation so that NaN is refused too. The message reads `name_`, since `name`
    // has been moved from.
    if (!(length > 0)) throw std::invalid_argument(Concat("the clip \"", name_, "\" has no length"));
}

Clip& Clip::Move(std::string target, const Keys<Vec3>& positions, Flow flow) {
    return AddTrack(std::move(target), Aspect::Position, Widened(positions), flow);
}

Clip& Clip::Rotate(std::string target, const Keys<Quat>& rotations, Flow flow) {
    Keys<Vec4> keys = Widened(rotations);
    // A rotation and its negative are the same; take the one nearer to the key before.
    for (size_t i = 1; i < keys.size(); ++i)
        keys[i].value *= Sign(glm::dot(keys[i - 1].value, keys[i].value));
    // A loop that spins right round ends on the negative of its first key, so it cannot wrap to that.
    if (ending_ == Ending::Loop && !keys.empty() && glm::dot(keys.front().value, keys.back().value) < 0) {
        // Copies, because the insertion below would invalidate references. Yaw keys of 0, 120 and
        // 240 degrees at 0, 0.4 and 0.8 in a clip of 1.2 gain the negated last key at -0.4 and the
        // negated first at 1.2, so the spin carries on through the seam.
        const TimedValue<Vec4> first = keys.front(), last = keys.back();
        // Otherwise the keys already span a whole pass and there is no gap to bridge.
        if (last.time < first.time + length_) {
            keys.insert(keys.begin(), {last.time - length_, -last.value});
            keys.push_back({first.time + length_, -first.value});
        }
        tracks_.push_back({std::move(target), Aspect::Rotation, KeyedValue(keys, Flow::Straight), {}});
        return *this;
    }
    return AddTrack(std::move(target), Aspect::Rotation, keys, flow);
}

Clip& Clip::Scale(std::string target, const Keys<Vec3>& scales, Flow flow) {
    return AddTrack(std::move(target), Aspect::Scale, Widened(scales), flow);
}

Clip& Clip::Vary(std::string target, Field field, const Keys<float>& values, Flow flow) {
    return AddTrack(std::move(target), Aspect::Field, Widened(values), flow, std::move(field));
}

Clip& Clip::Drive(std::string parameter, const Keys<float>& values, Flow flow) {
    return AddTrack(std::move(parameter), Aspect::Parameter, Widened(values), flow);
}

Clip& Clip::Travel(const Keys<Vec3>& offsets, Flow flow) {
    // No loop length is passed, unlike in AddTrack: travel must not wrap back to its start. A
    // second call replaces the first.
    travel_ = KeyedValue(Widened(offsets), flow);
    return *this;
}

Clip& Clip::Veer(const Keys<float>& degrees, Flow flow) {
    veer_ = KeyedValue(Widened(degrees), flow);
    return *this;
}

Clip& Clip::At(float time, std::function<void(Object&)> call) {
    const float within = Clamp(time, 0, length_);
    // Keeps cues sorted by time, and those at the same time in the order they were added. A time
    // of 5 in a clip of 1.2 lands at 1.2.
    cues_.insert(std::ranges::upper_bound(cues_, within, {}, &Cue::time), {within, std::move(call)});
    return *this;
}

Pose Clip::TravelBetween(float from, float to) const {
    const auto poseAt = [&](float time) {
        return Pose{Vec3(travel_.At(time)), FromEuler(0, veer_.At(time).x, 0)};
    };
    // Measured from the pose at `from`, so a figure that has already veered a quarter turn reads
    // movement along its starting forward axis as sideways.
    return poseAt(from).ToLocal(poseAt(to));
}

Clip& Clip::AddTrack(std::string target, Aspect aspect, const Keys<Vec4>& keys, Flow flow, Field field) {
    try {
        // Built before the push moves `target` away, because the handler below still needs that
        // name when the keys are refused.
        KeyedValue value(keys, flow, ending_ == Ending::Loop ? length_ : 0);
        tracks_.push_back({std::move(target), aspect, std::move(value), std::move(field)});
    } catch (const std::invalid_argument& fault) {
        throw std::invalid_argument(
            Concat("the clip \"", name_, "\" has a bad track for \"", target, "\": ", fault.what()));
    }
    return *this;
}

}  // namespace bw
