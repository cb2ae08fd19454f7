#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// A patrol route: its children, in order.
class WaypointGroup final : public Component {
public:
    std::vector<Ref<Object>> wayPoints;
    Ref<Object> myTransform;

    /// Waypoint number `number`, counting from 1; none when the route has no such waypoint.
    Ref<Object> WayPoint(int number) const;
    /// The place of `waypoint` in the route, from 0; -1 when it is not on it.
    int IndexOf(const Object& waypoint) const;

private:
    void OnStart() override;
};

}  // namespace bw
