#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/parameter_name.h"

namespace bw {

// Every animated value travels as four numbers, so that one loop blends them all.
inline Vec4 Packed(float number) {
    return {number, 0, 0, 0};
}
inline Vec4 Packed(Vec3 vector) {
    return {vector, 0};
}
inline Vec4 Packed(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline Quat UnpackedRotation(Vec4 packed) {
    return {packed.w, packed.x, packed.y, packed.z};
}

/// One thing that clips change.
struct Channel {
    std::string target;
    Clip::Aspect aspect;
    Field field;
    ParameterName parameter;
};

/// A clip, with the channel of each of its tracks.
struct WiredClip {
    ClipPtr clip;
    std::vector<int> channels;
};

/// Finds the channels of a clip's tracks in `table`, adding those that are new.
WiredClip Wire(ClipPtr clip, std::vector<Channel>& table);

}  // namespace bw
