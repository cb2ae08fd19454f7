/*
 * Rebuilds the route from the object's children at start and answers lookups both ways. WayPoint
 * counts from 1 and IndexOf from 0, so a result of IndexOf needs 1 added before it goes to
 * WayPoint.
 */
#include "game/fpskit/npcs/waypoint_group.h"

namespace bw {

void WaypointGroup::OnStart() {
    myTransform = object();
    wayPoints.clear();
    for (Object* child : object().children()) wayPoints.emplace_back(*child);
}

Ref<Object> WaypointGroup::WayPoint(int number) const {
    if (number < 1 || number > static_cast<int>(wayPoints.size())) return nullptr;
    return wayPoints[static_cast<size_t>(number - 1)];
}

int WaypointGroup::IndexOf(const Object& waypoint) const {
    for (size_t index = 0; index < wayPoints.size(); ++index) {
        if (wayPoints[index].get() == &waypoint) return static_cast<int>(index);
    }
    return -1;
}

}  // namespace bw
