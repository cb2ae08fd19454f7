#include "content/kit/limb.h"

namespace bw {
namespace {

/// Turns `outward` about the limb's line until it climbs by at least `rise` for each unit of its length.
Vec3 Raised(Vec3 outward, Vec3 line, float rise) {
    const Vec3 top = Normalized(Across(kUp, line));
    if (outward.y >= rise || top.y <= 0) return outward;
    const Vec3 aside = Cross(line, top);
    const float share = Clamp(rise / top.y, -1, 1);
    return top * share + aside * (Sign(Dot(outward, aside)) * std::sqrt(1 - share * share));
}

}  // namespace

Limb::Bent Limb::Reach(Vec3 root, Vec3 goal, Vec3 outward, float floor) const {
    constexpr float kSlack =
        0.001f;  // A limb is never quite straight or folded, so its hinge has a direction.
    const Vec3 line = Normalized(goal - root);
    const float span = Clamp(Distance(root, goal), std::abs(upperLength - lowerLength) + kSlack,
                             upperLength + lowerLength - kSlack);
    const float along = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    const float out = std::sqrt(upperLength * upperLength - along * along);
    outward = Raised(Normalized(Across(outward, line)), line, (floor - root.y - line.y * along) / out);

    const Vec3 middle = line * along + outward * out;
    const Vec3 hinge = joint == Joint::Knee ? Cross(outward, line) : Cross(line, outward);
    const auto bone = [&](Vec3 run) { return LookAlong(Cross(run, hinge), -run); };
    return {bone(middle), bone(line * span - middle)};
}

}  // namespace bw
