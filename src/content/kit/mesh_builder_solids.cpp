// The builder's ready-made solids. Each is a loft.
#include "content/kit/mesh_builder.h"

namespace bw {
namespace {

// Lays the outline's x and y along the facing's own x and y, so the ring stands across its z axis.
Ring RingAcross(const Outline& outline, Vec3 center, Quat facing) {
    Ring ring;
    for (const Vec2& p : outline) ring.points.push_back(center + facing * Vec3{p, 0});
    return ring;
}

}  // namespace

void MeshBuilder::Box(Vec3 center, Vec3 size, float bevel) {
    const Vec3 half = kUp * (size.y / 2);
    TaperedBox(center - half, {size.x, size.z}, center + half, {size.x, size.z}, bevel);
}

void MeshBuilder::TaperedBox(Vec3 bottom, Vec2 bottomSize, Vec3 top, Vec2 topSize, float bevel) {
    const float height = Distance(bottom, top);
    // Staying under half of the smallest measure leaves something between opposite cuts: a side of
    // 0.1 allows a bevel of 0.049. A height of zero brings the bevel to zero, so the divisions by
    // height below are never reached.
    bevel = std::min(bevel, std::min({height, bottomSize.x, bottomSize.y, topSize.x, topSize.y}) * 0.49f);
    if (bevel <= 0) {
        Loft({Ring::Level(Rectangle(bottomSize), bottom), Ring::Level(Rectangle(topSize), top)});
        return;
    }
    const auto waist = [&](float t) {
        return Ring::Level(Rectangle(Lerp(bottomSize, topSize, t), bevel), Lerp(bottom, top, t));
    };
    // Each corner of a lid counts twice, so that the cut corners close as triangles.
    const auto lid = [&](Vec3 center, Vec2 size) {
        // Four corners taken twice match the eight points of a bevelled Rectangle(), whose points
        // come in pairs around the same corners in the same order.
        Outline doubled;
        for (const Vec2& corner : Rectangle(size - 2 * bevel)) doubled.insert(doubled.end(), 2, corner);
        return Ring::Level(doubled, center);
    };
    // With a height of 2 and a bevel of 0.1 the waists lie at 0.05 and 0.95 of the way up.
    Loft({lid(bottom, bottomSize), waist(bevel / height), waist(1 - bevel / height), lid(top, topSize)});
}

void MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 size, Vec3 up) {
    // Both ends share one facing, so the bar cannot twist.
    const Quat facing = LookAlong(to - from, up);
    Loft({RingAcross(Rectangle(size), from, facing), RingAcross(Rectangle(size), to, facing)});
}

void MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    Cone(from, to, radius, radius, sides);
}

void MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const Quat facing = LookAlong(to - from);
    // A radius of zero gathers a ring into one point. The sides then close as triangles, and the
    // cap there has no area and is dropped.
    Loft({RingAcross(Oval(Vec2{fromRadius}, sides), from, facing),
          RingAcross(Oval(Vec2{toRadius}, sides), to, facing)});
}

void MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
    const Outline section = Oval(Vec2{radius}, sides);
    std::vector<Ring> rings;
    // A path of fewer than two points throws here.
    Quat facing = LookAlong(path.at(1) - path.at(0));
    for (size_t i = 0; i < path.size(); ++i) {
        // At either end the point stands in for its missing neighbour, which keeps the index in
        // range.
        const Vec3 before = path[i > 0 ? i - 1 : i], after = path[std::min(i + 1, path.size() - 1)];
        // The sum of the two directions halves the bend, so the section stands evenly between both
        // stretches.
        const Vec3 heading = Normalized(path[i] - before) + Normalized(after - path[i]);
        // Turns the previous facing by no more than the bend needs. Working out each facing afresh
        // could make the section spin between points.
        facing = RotationBetween(facing * kForward, heading) * facing;
        rings.push_back(RingAcross(section, path[i], facing));
    }
    Loft(rings);
}

void MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, Ends ends) {
    std::vector<Ring> rings;
    rings.reserve(profile.size());
    // The profile may run up or down, since Loft() finds the outside itself.
    for (const Vec2& point : profile) rings.push_back(Ring::Level(Oval(Vec2{point.x}, sides), kUp * point.y));
    Loft(rings, ends);
}

void MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides, int bands) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        const float angle = kPi * i / bands;
        // The poles are set to exactly zero because the sine of a rounded pi isn't. They close the
        // shape, so no caps are needed.
        profile.emplace_back(i % bands == 0 ? 0 : std::sin(angle), -std::cos(angle));
    }
    // The profile is a unit sphere, and the frame stretches it to the radii.
    const Frame frame = At(Pose{.position = center, .scale = radii});
    Lathe(profile, sides, Ends::Open);
}

void MeshBuilder::Extrude(const Outline& outline, float depth, float bevel) {
    const Vec3 half = kForward * (depth / 2);
    if (bevel <= 0) {
        Loft({Ring::Upright(outline, -half), Ring::Upright(outline, half)});
        return;
    }
    const Outline lid = Inset(outline, bevel);
    // With a depth of 0.1 and a bevel of 0.02 the rims lie 0.03 from the middle. A bevel deeper
    // than half the depth makes them meet there instead of crossing.
    const Vec3 rim = kForward * std::max(depth / 2 - bevel, 0.0f);
    Loft({Ring::Upright(lid, -half), Ring::Upright(outline, -rim), Ring::Upright(outline, rim),
          Ring::Upright(lid, half)});
}

}  // namespace bw
