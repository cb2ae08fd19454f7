#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/parameter_name.h"

namespace bw {

/// What a state plays: nothing, a clip, or a blend of further motions. The clips of a blend keep in
/// step: all are at the same share of their lengths.
struct Motion {
    Motion() = default;
    Motion(ClipPtr clip, float speed = 1) : clip(std::move(clip)), speed(speed) {}

    ClipPtr clip;
    float speed = 1;  ///< Above 0.

    // A blend: each of `parts` shows alone where the parameters stand at its place.
    std::vector<Motion> parts;
    std::vector<Vec2> places;
    ParameterName x, y;
};

struct MotionOnLine {
    float place;
    Motion motion;
};
struct MotionOnPlane {
    Vec2 place;
    Motion motion;
};

/// `BlendAlong("Forward", {{0, idle}, {0.5f, walk}, {1, run}})`. Beyond either end, that end plays.
Motion BlendAlong(ParameterName parameter, std::vector<MotionOnLine> parts);
/// `BlendAcross("Sideways", "Forward", {{{0, 0}, idle}, {{0, 1}, ahead}, {{1, 0}, right}})`.
Motion BlendAcross(ParameterName x, ParameterName y, std::vector<MotionOnPlane> parts);

}  // namespace bw
