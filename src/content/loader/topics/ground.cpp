/*
 * Reads the played area, has the environment built for it, walls it in and adds the level's own
 * scenery. Ground stores the area in the plan before all else, because the steps after it take it
 * from there. ExtraScenery has to follow Ground: with an area of no corners, BuildOrders would
 * thin nothing out.
 */
#include "content/loader/topics/topics.h"
#include "engine/physics/shapes.h"
#include "game/common/layers.h"
#include "game/common/tags.h"

namespace bw::Topics {
namespace {

/// Bounds the time that baking the navigation mesh takes.
constexpr float kWidestArea = 500;
constexpr float kWallThickness = 1;
constexpr float kWallHeight = 60;

Area ReadArea(const LevelBuild& level, const Value& value) {
    Area area;
    for (const Value& corner : value.Items()) area.corners.push_back(level.Place(corner));
    if (area.corners.size() < 2)
        value.Fail("\"area\" needs two opposite corners, or three and more in a ring");
    // Two corners become a ring of four: (0, 0) and (10, 20) give (0, 0), (0, 20), (10, 20), (10,
    // 0).
    if (area.corners.size() == 2) {
        const Vec3 a = area.corners[0], b = area.corners[1];
        area.corners = {a, {a.x, a.y, b.z}, b, {b.x, b.y, a.z}};
    }
    const Vec2 size = area.Extent().size();
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kWidestArea) {
        value.Fail("\"area\" must be from 1 to 500 metres across");
    }
    return area;
}

/// Unseen walls that stop bodies, and let shots, sight and the camera pass.
void BuildBoundary(LevelBuild& level) {
    const std::vector<Vec3>& corners = level.plan.area.corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The modulo joins the last corner to the first. Flattening the edge keeps the wall
        // upright when its corners differ in height.
        const Vec3 from = corners[i], edge = Flat(corners[(i + 1) % corners.size()] - from);
        Object& wall = level.root.AddChild("Boundary");
        wall.SetLayer(Layer::Sensor);
        wall.SetTag(Tag::BoundaryCollider);
        // The wall's z axis runs along the edge, and its box is longer by one thickness, 41 metres
        // for an edge of 40, so that neighbours overlap at the corners and leave no gap.
        wall.Place(from + edge / 2.0f, LookAlong(edge));
        wall.Add<BoxShape>(Vec3{kWallThickness, kWallHeight, Length(edge) + kWallThickness},
                           kUp * kWallHeight / 4.0f);
    }
}

}  // namespace

void Ground(LevelBuild& level, const Value& value) {
    level.plan.area = ReadArea(level, value);
    level.environmentRoot = level.environment.Build(level.plan.area);
    BuildBoundary(level);
}

void ExtraScenery(LevelBuild& level, const Value& value) {
    BuildOrders(ReadScenery(value, level.environment.groups), level.root.AddChild("Scenery"),
                level.plan.area);
}

}  // namespace bw::Topics
