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

/// On a level's root: what its file put where, in world coordinates, for tests and tools.
class LevelPlan final : public Component {
public:
    Vec3 origin;
    Area area;
    std::vector<PlanMark> marks;

    /// A "file:line: what is wrong" for each mark that must be reachable and cannot be walked to from the
    /// start.
    std::vector<std::string> FindUnreachable() const;
    bool IsReachable(const PlanMark& mark) const;
};

}  // namespace bw
