/*
 * Keeps one shader program and one vertex buffer, refilled by each Draw of a list that is not
 * empty.
 */
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"

namespace bw::gl {

/// Draws a DrawList.
class FlatPass {
public:
    explicit FlatPass(Device& device);

    void Draw(const DrawList& list, const Canvas& canvas);

private:
    Device& device_;
    Program program_;
    VertexArray layout_;
    Buffer corners_;
};

}  // namespace bw::gl
