#pragma once

#include <vector>

#include "engine/core/math.h"

namespace bw {

template <class T>
struct TimedValue {
    float time = 0;  ///< Seconds from the start of the clip.
    T value{};
};

/// In rising order of time.
template <class T>
using Keys = std::vector<TimedValue<T>>;

/// How a value passes from one key to the next.
enum class Flow {
    Smooth,    ///< A curve through the keys that never overshoots them and is still at open ends.
    Straight,  ///< At an even rate.
    Stepped,   ///< Each key holds until the next.
};

/// Up to four numbers that change with time. Before the first key and after the last, they hold.
class KeyedValue {
public:
    KeyedValue() = default;
    /// With a `period` the value wraps from the last key round to the first. Throws when there is no
    /// key or the times do not rise.
    KeyedValue(const Keys<Vec4>& keys, Flow flow, float period = 0);

    bool empty() const { return knots_.empty(); }
    Vec4 At(float time) const;

private:
    struct Knot {
        float time;
        Vec4 value;
        Vec4 slope;
    };

    std::vector<Knot> knots_;
    Flow flow_ = Flow::Straight;
};

}  // namespace bw
