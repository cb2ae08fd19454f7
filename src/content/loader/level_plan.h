#pragma once

#include <string>
#include <vector>

#include "content/loader/area.h"
#include "engine/scene/object.h"

namespace bw {

/// A place that a level's file names.
struct PlanMark {
    enum class Kind {
        Start,
        Ally,
        Soldier,
        Perch,  ///< An enemy who need not be reached on foot: on a roof, or behind a gun.
        Waypoint,
        Spawn,
        CoverSlot,
        Pickup,
        Objective,  ///< One that the player must walk to.
        Target,     ///< An objective that is shot at, and need not be reached.
        Trigger,    ///< Its `line` is its outline.
    };

    Kind kind;
    Vec3 position;
    std::string where;  ///< "file:line".
    std::string label;
    float yaw = 0;
    std::vector<Vec3> line;  ///< A route or an outline to be drawn with it.

    bool mustBeReachable() const {
        return kind != Kind::Perch && kind != Kind::Target && kind != Kind::Trigger;
    }
};

/// A way from place to place that is not walked: up a ladder, on a lift, through water. Whoever gets to one
/// of its ends or its drops, or into a passage whose box meets its box, gets to all its ends.
struct PlanPassage {
    std::vector<Vec3> ends;   ///< On the navigation mesh.
    std::vector<Vec3> drops;  ///< Where he gets into it, but not out: into water from a quay.
    Bounds box;
};

/// On a level's root: what its file put where, in world coordinates, for tests and tools.
class LevelPlan final : public Component {
public:
    Vec3 origin;
    Area area;
    std::vector<PlanMark> marks;
    std::vector<PlanPassage> passages;

    /// A "file:line: what is wrong" for each mark that must be reachable and cannot be got to from the start,
    /// on foot and by the passages.
    std::vector<std::string> FindUnreachable() const;
    bool IsReachable(const PlanMark& mark) const;

private:
    /// The start, and the ends of the passages that can be got to from it.
    std::vector<Vec3> Reached() const;
    bool IsReachable(const PlanMark& mark, const std::vector<Vec3>& reached) const;
};

}  // namespace bw
