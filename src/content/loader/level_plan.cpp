/*
 * Finds which of a level's marks can be got to from its start, where getting there may mix walks
 * on the navigation mesh with passages. Reached grows a list of places from the start mark until
 * no further passage opens, and a mark then counts as reachable if a complete route leads to it
 * from some place in that list. FindUnreachable works the list out once for all marks, whereas the
 * public IsReachable does so again at each call.
 */
#include "content/loader/level_plan.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/navigation/navigation.h"

namespace bw {
namespace {

/// A soldier this near to a place counts as being there.
constexpr float kTolerance = 0.45f;

bool Meet(const Bounds& a, const Bounds& b) {
    return !a.empty() && !b.empty() && glm::all(glm::lessThanEqual(a.min, b.max)) &&
           glm::all(glm::lessThanEqual(b.min, a.max));
}

bool Walks(const std::vector<Vec3>& from, Vec3 to) {
    return std::ranges::any_of(from, [to](Vec3 place) { return Navigation::FindRoute(place, to).complete; });
}

}  // namespace

std::vector<Vec3> LevelPlan::Reached() const {
    const auto start = std::ranges::find(marks, PlanMark::Kind::Start, &PlanMark::kind);
    // With no start mark the list stays empty, so FindUnreachable reports every mark that must be
    // reachable.
    if (start == marks.end()) return {};
    std::vector<Vec3> reached{start->position};
    std::vector<bool> entered(passages.size());
    // A passage entered late can open one that stands earlier in the list, hence the repeated
    // passes. The loop ends because each further pass needs a passage newly entered in the one
    // before.
    for (bool more = true; more;) {
        more = false;
        for (size_t i = 0; i < passages.size(); ++i) {
            const PlanPassage& passage = passages[i];
            bool joined = false;
            for (size_t j = 0; j < passages.size() && !joined; ++j)
                joined = entered[j] && Meet(passages[j].box, passage.box);
            const auto walkedTo = [&](Vec3 end) { return Walks(reached, end); };
            if (entered[i] || !(joined || std::ranges::any_of(passage.ends, walkedTo) ||
                                std::ranges::any_of(passage.drops, walkedTo))) {
                continue;
            }
            entered[i] = more = true;
            reached.insert(reached.end(), passage.ends.begin(), passage.ends.end());
        }
    }
    return reached;
}

bool LevelPlan::IsReachable(const PlanMark& mark, const std::vector<Vec3>& reached) const {
    return Navigation::NearestPoint(mark.position, kTolerance) && Walks(reached, mark.position);
}

bool LevelPlan::IsReachable(const PlanMark& mark) const {
    return IsReachable(mark, Reached());
}

std::vector<std::string> LevelPlan::FindUnreachable() const {
    const std::vector<Vec3> reached = Reached();
    std::vector<std::string> faults;
    for (const PlanMark& mark : marks) {
        if (!mark.mustBeReachable() || IsReachable(mark, reached)) continue;
        // The message gives the place relative to `origin`, to a tenth: 12.34 is shown as 12.3.
        const Vec3 place = glm::round((mark.position - origin) * 10.0f) / 10.0f;
        faults.push_back(
            Concat(mark.where, ": [", place.x, ", ", place.z, "] cannot be reached from the start"));
    }
    return faults;
}

}  // namespace bw
