/*
 * Bakes the scene's mesh, hands it to the Crowd and answers queries on it. Bake checks the
 * settings, gathers the source and replaces the mesh; NearestPoint and FindRoute search the
 * Crowd's current mesh and convert what they find with ToGround. Without a mesh they return
 * nothing or an empty route.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/internal/crowd.h"

namespace bw {

float Route::length() const {
    float sum = 0;
    for (size_t i = 1; i < corners.size(); ++i) sum += Distance(corners[i - 1], corners[i]);
    return sum;
}

namespace Navigation {
namespace {

/// Detour joins a link only to the tiles next to the one it starts in.
constexpr float kLongestLink = 25;

void Validate(const BakeSettings& settings) {
    // Negated so that NaN fails as well.
    if (!(settings.cellSize > 0 && settings.agentHeight > 0 && settings.agentRadius >= 0 &&
          settings.stepHeight >= 0)) {
        throw std::invalid_argument("a navigation bake needs a positive cell size and agent size");
    }
    for (const NavigationLink& link : settings.links) {
        // Height does not count: 3 m across with a 30 m drop passes.
        if (!(Length(Flat(link.to - link.from)) <= kLongestLink)) {
            throw std::invalid_argument("a navigation link is longer than 25 m");
        }
    }
}

}  // namespace

void Bake(const BakeSettings& settings) {
    Validate(settings);
    const BakeSource source(settings);
    // The new mesh is complete before SetMesh runs, so a bake that throws leaves the earlier one
    // in use.
    Use<Crowd>().SetMesh(source.bounds.empty() ? nullptr : std::make_unique<WalkMesh>(source));
}

std::optional<Vec3> NearestPoint(Vec3 point, float reach) {
    const WalkMesh* mesh = Use<Crowd>().mesh();
    const std::optional<MeshPoint> nearest = mesh ? mesh->Nearest(point, reach) : std::nullopt;
    if (!nearest) return std::nullopt;
    return mesh->ToGround(nearest->position);
}

Route FindRoute(Vec3 from, Vec3 to) {
    const WalkMesh* mesh = Use<Crowd>().mesh();
    if (!mesh) return {};
    // The same reaches as when an agent joins the mesh and takes a goal.
    const std::optional<MeshPoint> start = mesh->Nearest(from, kStandingReach);
    const std::optional<MeshPoint> goal = mesh->Nearest(to, kGoalReach);
    if (!start || !goal) return {};

    const MeshPath path = mesh->FindPath(*start, *goal);
    Route route{mesh->Corners(start->position, path.end, path.polygons),
                path.polygons.back() == goal->polygon};
    for (Vec3& corner : route.corners) corner = mesh->ToGround(corner);
    return route;
}

}  // namespace Navigation
}  // namespace bw
