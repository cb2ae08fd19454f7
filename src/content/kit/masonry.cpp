/*
 * Builds walls and roofs from flat faces, where the order of corners decides which way a face
 * looks. Walls lie in the x-y plane and look toward +z, with openings left out of a grid of
 * panels. A Roof derives all its parts from two points, eave() and peak(), mirrored for the other
 * corners. Its parts are built for one side and repeated by a half turn. Height 0 is the top of
 * the walls.
 */
#include "content/kit/masonry.h"

namespace bw {
namespace {

constexpr float kShadeBand = 1.1f;
constexpr float kRoofThickness = 0.18f;

/// Sorted, within the span, and without slivers.
std::vector<float> TidyCuts(std::vector<float> cuts, float from, float to) {
    for (float& cut : cuts) cut = Clamp(cut, from, to);
    std::ranges::sort(cuts);
    // Needs the sorted order: only neighbours are compared, and b - a is then never negative.
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [](float a, float b) { return b - a < 1e-3f; }),
               cuts.end());
    return cuts;
}

/// The four sides of a rectangle between two depths: they look outward when `front` is the greater.
void AddRim(MeshBuilder& mesh, const Rect& rect, float back, float front) {
    const std::array<Vec2, 4> corners{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % 4];
        mesh.Quad({a, back}, {b, back}, {b, front}, {a, front});
    }
}

Vec3 FlipX(Vec3 point) {
    return {-point.x, point.y, point.z};
}
Vec3 FlipZ(Vec3 point) {
    return {point.x, point.y, -point.z};
}

/// Calls `build` as it is, and turned half round.
void OnBothSides(MeshBuilder& mesh, auto&& build) {
    for (const float yaw : {0.0f, 180.0f}) {
        // Must stay a named local, as it holds the turn in force while `build` runs. The half turn
        // takes +z to -z and +x to -x, so `build` only makes the +z slope and the +x end.
        const auto side = mesh.At({}, {0, yaw, 0});
        build();
    }
}

}  // namespace

void AddPanel(MeshBuilder& mesh, const Rect& rect, float z) {
    mesh.Quad({rect.min, z}, {rect.max.x, rect.min.y, z}, {rect.max, z}, {rect.min.x, rect.max.y, z});
}

void AddRelief(MeshBuilder& mesh, const Rect& rect, float depth) {
    AddPanel(mesh, rect, depth);
    AddRim(mesh, rect, 0, depth);
}

void AddPiercedWall(MeshBuilder& mesh, const Rect& wall, const std::vector<Rect>& openings, float depth) {
    std::vector<float> xs{wall.min.x, wall.max.x};
    std::vector<float> ys{wall.min.y, wall.max.y};
    for (const Rect& opening : openings) {
        xs.insert(xs.end(), {opening.min.x, opening.max.x});
        ys.insert(ys.end(), {opening.min.y, opening.max.y});
        // With the greater depth given as the back, the sides look into the opening and form its
        // reveal behind the wall's face.
        AddRim(mesh, opening, 0, -depth);
    }
    for (const float band : {wall.min.y + kShadeBand, wall.max.y - kShadeBand}) {
        // Skips a band within 0.55 of an existing cut, including the band added just before. A
        // plain wall 3 high gets cuts at 1.1 and 1.9, but one 2.5 high only at 1.1, since 1.4 is
        // too near. A band beyond a low wall is clamped to its edge and merged by TidyCuts.
        if (std::ranges::none_of(ys, [&](float y) { return std::abs(y - band) < kShadeBand / 2; }))
            ys.push_back(band);
    }
    xs = TidyCuts(xs, wall.min.x, wall.max.x);
    ys = TidyCuts(ys, wall.min.y, wall.max.y);

    for (size_t row = 1; row < ys.size(); ++row) {
        for (size_t column = 1; column < xs.size(); ++column) {
            const Rect cell{{xs[column - 1], ys[row - 1]}, {xs[column], ys[row]}};
            // The cuts follow every opening's edges, so testing a cell's centre decides for the
            // whole cell. A single opening amid a grid of 3 by 3 leaves 8 panels.
            const auto covers = [&](const Rect& opening) { return opening.Contains(cell.center()); };
            if (std::ranges::none_of(openings, covers)) AddPanel(mesh, cell, 0);
        }
    }
}

void Roof::AddSlopes(MeshBuilder& mesh) const {
    OnBothSides(mesh, [&] {
        mesh.Quad(FlipX(eave()), eave(), peak(), FlipX(peak()));
        if (hip > 0) mesh.Triangle(eave(), FlipZ(eave()), peak());
    });
}

void Roof::AddEaves(MeshBuilder& mesh) const {
    const Vec3 down = -kUp * kRoofThickness;
    const auto edge = [&](Vec3 from, Vec3 to) { mesh.Quad(from + down, to + down, to, from); };
    OnBothSides(mesh, [&] {
        edge(FlipX(eave()), eave());
        // The slope's corners, lowered and taken in the opposite direction, so that this face
        // looks down.
        mesh.Quad(eave() + down, FlipX(eave()) + down, FlipX(peak()) + down, peak() + down);
        if (hip > 0) {
            edge(eave(), FlipZ(eave()));
            mesh.Triangle(FlipZ(eave()) + down, eave() + down, peak() + down);
        } else {
            // Without a hip the ends are open, so the edge follows the slope up to the peak and
            // down the far side.
            edge(eave(), peak());
            edge(peak(), FlipZ(eave()));
        }
    });
}

void Roof::AddRidge(MeshBuilder& mesh) const {
    constexpr float kRadius = 0.12f;
    // When the hips meet in a single point, peak().x is 0 and there is no ridge to cover.
    if (peak().x > 0) mesh.Cylinder(FlipX(peak()) - kRight * 0.02f, peak() + kRight * 0.02f, kRadius, 5);
    if (hip <= 0) return;
    OnBothSides(mesh, [&] {
        for (const Vec3& corner : {eave(), FlipZ(eave())}) mesh.Cylinder(corner, peak(), kRadius * 0.8f, 5);
    });
}

void Roof::AddGables(MeshBuilder& mesh) const {
    if (hip > 0) return;
    const Vec2 half = plan / 2.0f;
    const Vec3 foot{half.x, 0, 0};
    OnBothSides(mesh, [&] {
        // The tip at `rise` meets the roof's underside, because HeightAt(0) lies higher by just
        // the roof's thickness.
        mesh.Triangle(foot + kForward * half.y, foot, foot + kUp * rise);
        mesh.Triangle(foot, foot - kForward * half.y, foot + kUp * rise);
    });
}

float Roof::HeightAt(float z) const {
    // The thickness is added so that the underside, not the top, rests on the wall at height 0.
    // Past the wall the first term turns negative: with plan.y 8, rise 3 and overhang 0.4, the
    // eave is at -0.3 + 0.18 = -0.12.
    return rise * (1 - std::abs(z) / (plan.y / 2)) + kRoofThickness;
}

Vec3 Roof::eave() const {
    // A hip must pass over its wall at the same height as the slopes do over theirs.
    const float endOverhang = hip > 0 ? overhang * hip / (plan.y / 2) : overhang * 0.7f;
    // With plan.y 8, hip 2 and overhang 0.4, the end overhang is 0.2: the hip is twice as steep,
    // so it drops equally in half the distance.
    return {plan.x / 2 + endOverhang, HeightAt(plan.y / 2 + overhang), plan.y / 2 + overhang};
}

Vec3 Roof::peak() const {
    // A hip longer than half the plan is stopped at the centre, giving a pyramid. Without a hip
    // the ridge runs as far out as the eaves.
    return {hip > 0 ? std::max(plan.x / 2 - hip, 0.0f) : eave().x, HeightAt(0), 0};
}

}  // namespace bw
