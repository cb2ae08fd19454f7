/*
 * Turns a list of timed keys into knots with slopes once, then reads a value at any time from
 * them. The constructor checks the keys, adds wrapped copies around a loop and works out the
 * slopes; At finds the two knots around a time and joins them as the flow asks. At relies on the
 * rising times that the constructor enforces, both for its binary search and for dividing by the
 * span.
 */
#include "engine/animation/keys.h"

#include <algorithm>
#include <stdexcept>

namespace bw {
namespace {

/// The harmonic mean of the slopes on either side of a key, which cannot overshoot; 0 at a peak.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
    Vec4 slope;
    for (int i = 0; i < 4; ++i) {
        const float product = before[i] * after[i];
        // Slopes 1 and 3 give 2 * 3 / 4 = 1.5; opposite signs or a flat side leave 0.
        if (product > 0) slope[i] = 2 * product / (before[i] + after[i]);
    }
    return slope;
}

}  // namespace

KeyedValue::KeyedValue(const Keys<Vec4>& keys, Flow flow, float period) : flow_(flow) {
    if (keys.empty()) throw std::invalid_argument("it has no key");
    for (const TimedValue<Vec4>& key : keys) {
        if (!knots_.empty() && key.time <= knots_.back().time) {
            throw std::invalid_argument("the times of its keys do not rise");
        }
        knots_.push_back({key.time, key.value, {}});
    }
    if (knots_.size() == 1) return;

    // Two more knots on either side give the seam of a loop the same slope from both directions.
    if (period > 0) {
        constexpr float kSameMoment = 1e-4f;
        const size_t count = keys.size();
        // With keys at 0, 0.5 and 1 and a period of 1, the last key is the first one again, so
        // copying starts one key further in; otherwise two knots would share a time and the rate
        // would divide by zero.
        const size_t shared = keys.back().time - keys.front().time > period - kSameMoment ? 1 : 0;
        for (size_t i = shared; i < std::min(shared + 2, count); ++i) {
            knots_.push_back({keys[i].time + period, keys[i].value, {}});
            knots_.insert(knots_.begin(), {keys[count - 1 - i].time - period, keys[count - 1 - i].value, {}});
        }
    }
    const auto rate = [](const Knot& from, const Knot& to) {
        return (to.value - from.value) / (to.time - from.time);
    };
    // The outermost knots keep slope 0, which stills open ends.
    for (size_t i = 1; i + 1 < knots_.size(); ++i) {
        knots_[i].slope = SlopeBetween(rate(knots_[i - 1], knots_[i]), rate(knots_[i], knots_[i + 1]));
    }
}

Vec4 KeyedValue::At(float time) const {
    if (knots_.empty()) return {};
    const auto next = std::ranges::upper_bound(knots_, time, {}, &Knot::time);
    if (next == knots_.begin()) return next->value;
    const Knot& from = next[-1];
    if (next == knots_.end() || flow_ == Flow::Stepped) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const Vec4 change = next->value - from.value;
    if (flow_ == Flow::Straight) return from.value + change * t;
    // Slopes are per second and t is a share, hence the factor span. The slope terms vanish at
    // both knots.
    return from.value + change * Smooth(t) + (from.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
}

}  // namespace bw
