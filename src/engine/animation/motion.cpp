/*
 * Builds blend motions from placed parts, keeping places and parts in matching order. A line
 * becomes a plane whose second coordinate is 0, so both kinds of blend share one form.
 */
#include "engine/animation/motion.h"

namespace bw {

Motion BlendAlong(ParameterName parameter, std::vector<MotionOnLine> parts) {
    std::vector<MotionOnPlane> onPlane;
    onPlane.reserve(parts.size());
    for (MotionOnLine& part : parts) onPlane.push_back({{part.place, 0}, std::move(part.motion)});
    return BlendAcross(parameter, {}, std::move(onPlane));
}

Motion BlendAcross(ParameterName x, ParameterName y, std::vector<MotionOnPlane> parts) {
    Motion blend;
    blend.x = x;
    blend.y = y;
    for (MotionOnPlane& part : parts) {
        blend.places.push_back(part.place);
        blend.parts.push_back(std::move(part.motion));
    }
    return blend;
}

}  // namespace bw
