#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace bw {

struct WindowSettings {
    std::string title;
    IVec2 size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false;  ///< Needs no display, and shows nothing. Draw into framebuffers of your own.
    /// Asked, with the context current, before the window takes its size. A size for which it is false
    /// is refused before the driver has drawn, or held memory for, a picture of that size.
    std::function<bool(IVec2)> drawable;
};

/// A resizable window whose OpenGL ES 3.0 context is current for as long as it lives.
class Window {
public:
    /// Throws std::runtime_error, with one sentence for the user, when there is no display or no GL.
    explicit Window(const WindowSettings& settings);
    ~Window();

    IVec2 pixelSize() const;

    /// Posts what the user did to the current world's input, and applies that world's wishes for the
    /// mouse and the screen saver. Returns false once the user has closed the window.
    bool PumpEvents();
    /// Shows what was drawn into the default framebuffer.
    void Present();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace bw
