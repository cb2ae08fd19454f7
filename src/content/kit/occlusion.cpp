#include "content/kit/occlusion.h"

namespace bw {
namespace {

/// A surface is open when nothing lies nearer to these points above it than it does itself.
constexpr std::array kProbeHeights{0.2f, 0.55f, 1.1f};
/// What is left in the deepest corner: dark and a little blue.
constexpr Color kDeepShade{0.46f, 0.48f, 0.54f};

}  // namespace

void Occluders::Add(const Pose& pose, Vec3 half, float rounding) {
    solids_.push_back({pose.position, glm::mat3_cast(Inverse(pose.rotation)), half, rounding});
}

float Occluders::Openness(Vec3 position, Vec3 normal) const {
    float sum = 0;
    for (const float height : kProbeHeights) sum += Saturate(DistanceTo(position + normal * height) / height);
    return sum / kProbeHeights.size();
}

void Occluders::Bake(Vertex& vertex) const {
    vertex.color =
        vertex.color.ToColor() * Lerp(kDeepShade, kWhite, Openness(vertex.position, vertex.normal));
}

float Occluders::DistanceTo(Vec3 point) const {
    float nearest = point.y;
    for (const Solid& solid : solids_) {
        const Vec3 beyond = glm::max(glm::abs(solid.toLocal * (point - solid.center)) - solid.half, 0.0f);
        nearest = std::min(nearest, Length(beyond) - solid.rounding);
    }
    return nearest;
}

}  // namespace bw
