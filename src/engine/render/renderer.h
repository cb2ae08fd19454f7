#pragma once

#include <memory>

#include "engine/core/bitmap.h"
#include "engine/render/draw_list.h"

namespace bw {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int meshesHeld = 0;  ///< On the GPU, as are the textures.
    int texturesHeld = 0;
};

/// Draws the current world with OpenGL ES 3.0, and only reads it. Make it after the Window and destroy
/// it first. It may outlive a world.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Whether the driver of the current context can draw a picture of `size` at every quality level.
    /// A driver refuses a size beyond its means at once, so asking costs no more than drawing it would.
    static bool CanDraw(IVec2 size);

    /// Draws the live cameras' views and then `overlay` into the window, at Display::Size().
    void Draw(const DrawList& overlay = {});
    /// Draws the same offscreen, and reads it back.
    Bitmap Capture(const DrawList& overlay = {});

    /// Of the last frame.
    const FrameStats& stats() const;

private:
    class Backend;
    std::unique_ptr<Backend> backend_;
};

}  // namespace bw
