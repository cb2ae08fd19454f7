#pragma once

#include "engine/render/gl/static_batches.h"
#include "engine/render/gl/surface_painter.h"
#include "engine/render/view.h"

namespace bw::gl {

/// Where the sun's shadows are known, once they have been drawn.
struct ShadowArea {
    Mat4 toMap;  ///< From points measured from the eye to texture coordinates and depth.
    Frustum frustum;
    float texelSize = 0;  ///< In metres.
};

/// The depth of the ground ahead of a camera, as the sun sees it.
class ShadowMap {
public:
    ShadowMap(Device& device, SurfacePainter& painter) : device_(device), painter_(painter) {}

    /// Leaves the map on texture unit 1, and another framebuffer bound.
    ShadowArea Draw(const View& view, const Stage& stage, StaticBatches& statics);

private:
    void Prepare(int size);

    Device& device_;
    SurfacePainter& painter_;
    Framebuffer framebuffer_;
    Image depth_;
    int size_ = 0;
};

}  // namespace bw::gl
