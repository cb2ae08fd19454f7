/*
 * Makes the places that soldiers walk to or gather at, and turns a list of patrol stops into the
 * route that CommonBehavior follows. Waypoints are created at the given position and move onto the
 * navigation mesh only when they start.
 */
#include "content/soldiers/waypoint.h"

#include "engine/core/log.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/shapes.h"
#include "game/common/layers.h"
#include "game/soldiers/senses/point_of_interest.h"

namespace bw {
namespace {

constexpr float kMeshReach = 3;

class SnapToMesh final : public Component {
    void OnStart() override {
        const Vec3 place = object().position();
        // With no mesh within reach the waypoint stays where it was put, and the log names it.
        if (const auto point = Navigation::NearestPoint(place, kMeshReach))
            return object().SetPosition(*point);
        Log::Error(object().name(), " at ", place.x, ", ", place.y, ", ", place.z,
                   " is where nobody can walk");
    }
};

}  // namespace

Object& BuildWaypoint(std::string name, Vec3 position) {
    Object& point = Object::Make(std::move(name));
    point.SetPosition(position);
    point.Add<SnapToMesh>();
    return point;
}

std::vector<WaypointsBase> BuildRoute(const std::vector<PatrolStop>& stops) {
    std::vector<WaypointsBase> route;
    for (const PatrolStop& stop : stops) {
        // This reference holds only until the next emplace_back, which may move the vector's
        // elements.
        WaypointsBase& waypoint = route.emplace_back();
        waypoint.targetDestination = BuildWaypoint("Waypoint", stop.position);
        waypoint.waitTime = stop.wait;
        waypoint.stopList = stop.stays;
        if (stop.looksAt) {
            waypoint.lookTowards = true;
            // The offset is relative to the waypoint, which is never turned here: a stop at (10,
            // 0, 5) looking at (10, 0, 9) gets a child at (0, 0, 4). When the waypoint snaps to
            // the mesh the child shifts with it, so the direction he looks in stays the same.
            waypoint.targetToLookTo =
                waypoint.targetDestination->AddChild("Look", *stop.looksAt - stop.position);
            waypoint.speedToLook = 4;
        }
        if (stop.gesture) {
            waypoint.overrideAnimation = true;
            waypoint.animationRoutines.emplace_back(StateOf(*stop.gesture));
        }
    }
    return route;
}

Object& BuildPointOfInterest(Vec3 position, float radius) {
    Object& zone = Object::Make("PointOfInterest");
    zone.SetLayer(Layer::Sensor);
    zone.SetPosition(position);
    zone.Add<SphereShape>(radius).SetTrigger(true);
    zone.Add<PointOfInterest>();
    return zone;
}

}  // namespace bw
