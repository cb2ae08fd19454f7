#include "content/loader/level_plan.h"

#include "engine/core/strings.h"
#include "engine/navigation/navigation.h"

namespace bw {
namespace {

/// A soldier this near to a place counts as being there.
constexpr float kTolerance = 0.45f;

}  // namespace

bool LevelPlan::IsReachable(const PlanMark& mark) const {
    const auto start = std::ranges::find(marks, PlanMark::Kind::Start, &PlanMark::kind);
    if (start == marks.end() || !Navigation::NearestPoint(mark.position, kTolerance)) return false;
    return Navigation::FindRoute(start->position, mark.position).complete;
}

std::vector<std::string> LevelPlan::FindUnreachable() const {
    std::vector<std::string> faults;
    for (const PlanMark& mark : marks) {
        if (!mark.mustBeReachable() || IsReachable(mark)) continue;
        const Vec3 place = glm::round((mark.position - origin) * 10.0f) / 10.0f;
        faults.push_back(
            Concat(mark.where, ": [", place.x, ", ", place.z, "] cannot be reached from the start"));
    }
    return faults;
}

}  // namespace bw
