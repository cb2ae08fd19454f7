/*
 * Describes the trunk as a stack of ovals and answers where its surface is, so that clothes and
 * gear can be laid on it. SectionAt blends the table, RingAt turns the result into a ring widened
 * by the girth, and PointAt and Mount send a ray from inside that ring to its rim. AddBand strings
 * such points into quads. SkinFrom is separate: it looks only at where vertices are in the rest
 * pose, so it serves whatever was built there.
 */
#include "content/people/body/trunk_shape.h"

#include "content/people/human_skeleton.h"

namespace bw {
namespace {

struct Section {
    float height;
    Vec2 radii;
    float forward;
};

// Heights must rise, as SectionAt and Creases walk them in order. The radii are half the width and
// half the depth.
const std::array<Section, 11> kSections{{
    {0.50f, {0.235f, 0.165f}, -0.005f},
    {0.68f, {0.222f, 0.152f}, -0.005f},
    {0.84f, {0.203f, 0.138f}, -0.005f},
    {0.95f, {0.184f, 0.128f}, -0.005f},
    {1.05f, {0.155f, 0.110f}, 0},
    {1.13f, {0.164f, 0.119f}, 0.003f},
    {1.25f, {0.178f, 0.128f}, 0.006f},
    {1.37f, {0.192f, 0.130f}, 0.004f},
    {1.46f, {0.204f, 0.104f}, -0.006f},
    {1.505f, {0.158f, 0.076f}, -0.012f},
    {TrunkShape::kNeckHeight, {0.060f, 0.056f}, -0.010f},
}};

Section SectionAt(float height) {
    size_t above = 1;
    while (above + 1 < kSections.size() && kSections[above].height < height) ++above;
    // A height of 1.00 falls between 0.95 and 1.05, so t is 0.5 and the radii come out as 0.1695
    // and 0.119.
    const Section &low = kSections[above - 1], &high = kSections[above];
    const float t = Fraction(low.height, high.height, height);
    return {height, Lerp(low.radii, high.radii, t), Lerp(low.forward, high.forward, t)};
}

/// The heights between two others at which the surface bends, with those two, rising.
std::vector<float> Creases(float low, float high) {
    std::vector<float> heights{low};
    for (const Section& section : kSections) {
        // The strict comparisons keep an end that is itself a section height, such as a tunic's
        // hem at 0.84, from appearing twice.
        if (section.height > low && section.height < high) heights.push_back(section.height);
    }
    heights.push_back(high);
    return heights;
}

/// How far a ray from inside a ring goes before it leaves it.
float DistanceToRim(const Ring& ring, Vec3 from, Vec3 direction) {
    const Vec3 across = Cross(kUp, direction);
    float farthest = 0;
    for (size_t i = 0; i < ring.points.size(); ++i) {
        const Vec3 a = ring.points[i] - from, b = ring.points[(i + 1) % ring.points.size()] - from;
        // Both ends on the same side of the ray's line means that the edge does not cross it. A
        // product of 0 goes on, so a ray through a corner still counts. Crossings behind the start
        // give a negative distance and lose to the initial 0.
        if (Dot(a, across) * Dot(b, across) > 0) continue;
        const Vec3 crossing = Lerp(a, b, Fraction(Dot(a, across), Dot(b, across), 0));
        farthest = std::max(farthest, Dot(crossing, direction));
    }
    return farthest;
}

SkinWeights WeightsAt(Vec3 point) {
    using namespace Human;
    if (point.y > 1.13f) return OnBones(Spine, Chest, Fraction(1.13f, 1.33f, point.y));
    if (point.y > 0.99f) return OnBones(Hips, Spine, Fraction(1.06f, 1.15f, point.y));
    // A skirt is carried by the thighs under it.
    const float carried = Fraction(0.99f, 0.72f, point.y) * 235;
    const float rightShare = Fraction(-0.07f, 0.07f, point.x);
    // At x 0.035 and y 0.855 half of 235 is carried, 117.5, and three quarters of that goes right:
    // 88 right, 29 left and 138 for the hips. The hips take what rounding drops, so the sum stays
    // 255.
    const auto right = static_cast<std::uint8_t>(carried * rightShare);
    const auto left = static_cast<std::uint8_t>(carried * (1 - rightShare));
    return {{Hips, RightThigh, LeftThigh, 0},
            {static_cast<std::uint8_t>(255 - right - left), right, left, 0}};
}

}  // namespace

Ring TrunkShape::RingAt(float height, float lift) const {
    const Section section = SectionAt(height);
    // The shoulders and neck stay where the bones are, however stout the body.
    const float girth = Lerp(girth_, 1.0f, Fraction(1.3f, kNeckHeight, height));
    // The lift is added after the girth is applied, so a layer keeps the same clearance on a stout
    // body.
    return Ring::Level(Oval(section.radii * girth + lift, 12, 0.28f), {0, height, section.forward});
}

std::vector<Ring> TrunkShape::RingsFrom(float hem) const {
    std::vector<Ring> rings;
    for (const float height : Creases(hem, kNeckHeight)) rings.push_back(RingAt(height));
    return rings;
}

Vec3 TrunkShape::PointAt(Vec2 at, float face, float lift) const {
    const Vec3 inside{at, SectionAt(at.y).forward}, outward = kForward * face;
    // Toward the neck the surface turns upward, so the lift gains an upward part there; pushing
    // forward alone would leave little clearance.
    const float shoulderSlope = Fraction(1.37f, 1.505f, at.y);
    return inside + outward * (DistanceToRim(RingAt(at.y), inside, outward) + lift) +
           kUp * (lift * shoulderSlope);
}

Pose TrunkShape::Mount(float bearing, float height) const {
    const Vec3 inside = kUp * height, outward = FromEuler(0, bearing, 0) * kForward;
    const Vec3 point = inside + outward * DistanceToRim(RingAt(height), inside, outward);
    const Vec2 radii = SectionAt(height).radii;
    // This is the normal of an ellipse. Girth can be left out, since it scales both radii alike
    // and does not change the direction.
    return {point, LookAlong({point.x / (radii.x * radii.x), 0, point.z / (radii.y * radii.y)})};
}

void TrunkShape::AddBand(MeshBuilder& mesh, Vec2 from, Vec2 to, float face, float width, float lift) const {
    if (from.y > to.y) std::swap(from, to);
    const auto edge = [&](float height, float side) {
        const Vec2 middle = Lerp(from, to, Fraction(from.y, to.y, height));
        // Multiplying by the face swaps the two edges on the back, so the quads face outward there
        // as well.
        return PointAt(middle + Vec2{side * face * width / 2, 0}, face, lift);
    };
    const std::vector<float> heights = Creases(from.y, to.y);
    for (size_t i = 1; i < heights.size(); ++i) {
        const float low = heights[i - 1], high = heights[i];
        mesh.Quad(edge(low, -1), edge(low, 1), edge(high, 1), edge(high, -1));
    }
}

void TrunkShape::SkinFrom(Mesh& mesh, size_t first) {
    for (size_t i = first; i < mesh.vertices.size(); ++i) mesh.skin[i] = WeightsAt(mesh.vertices[i].position);
}

}  // namespace bw
