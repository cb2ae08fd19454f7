#pragma once

#include <vector>

#include "content/loader/area.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace bw {

/// The static models on and below `roots`, seen from above with +z at the top, over the x and z of
/// `extent`. What stands above `groundHeight` is lighter and outlined, and what is not `played` is dimmed.
TexturePtr DrawMapPicture(const std::vector<Ref<Object>>& roots, Rect extent, float groundHeight,
                          const Area& played);

}  // namespace bw
