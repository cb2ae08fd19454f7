/*
 * Leads an enemy tank round its waypoints, gathered once at the start: each frame it sets a fixed
 * throttle and turns the hull itself, while EnemyTankController's drive moves the wheels.
 */
#include "game/vehicles/tanks/enemy_tank_movement.h"

#include "engine/scene/clock.h"
#include "game/vehicles/tanks/tank_controller.h"

namespace bw {
namespace {

constexpr float kThrottle = 0.7f;

}  // namespace

void EnemyTankMovement::GetPath() {
    path.clear();
    pathGroup->VisitTree(Hidden::Skip, [this](Object& each) {
        if (&each != pathGroup.get()) path.emplace_back(each);
    });
}

void EnemyTankMovement::GetSteer() {
    Get<EnemyTankController>()->accel = kThrottle;
    const Vec3 way = Flat(path.at(currentPathObj)->position() - object().position());
    if (Angle(object().forward(), way) != 0)
        object().SetRotation(Slerp(object().rotation(), LookAlong(way), Clock::FrameTime()));
    if (Length(object().PointToLocal(object().position() + way)) <= distFromPath) {
        // Wraps to the first waypoint: of four, index 3 is followed by 0. An empty path never gets
        // here, since at() above throws.
        currentPathObj = (currentPathObj + 1) % static_cast<int>(path.size());
    }
}

}  // namespace bw
