#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace bw::gl {

/// Adds the effects that only lie on top of the picture: the scope and the cover.
void PaintLensCovers(const CameraEffects& effects, Vec2 screen, DrawList& list);

}  // namespace bw::gl
