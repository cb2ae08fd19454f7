#include "content/loader/topics/topics.h"
#include "game/level/objectives/timer_class.h"

namespace bw::Topics {

void TimeLimit(LevelBuild& level, const Value& value) {
    constexpr int kLongest = 3599;
    // The clock is on the objectives' canvas, which sleeps through the briefing.
    if (value) level.objectives.AddTimer(value.Whole(1, kLongest));
}

}  // namespace bw::Topics
