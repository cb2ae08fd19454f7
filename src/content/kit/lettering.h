#pragma once

#include <string_view>

#include "content/kit/mesh_builder.h"

namespace bw {

/// A line of blocky capitals about `center`, in the x-y plane, to be read from +z. Anything but A to Z is a
/// space.
void AddLettering(MeshBuilder& mesh, std::string_view text, Vec3 center, float height);

}  // namespace bw
