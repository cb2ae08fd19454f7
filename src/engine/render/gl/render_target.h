#pragma once

#include <optional>

#include "engine/core/bitmap.h"
#include "engine/render/gl/handle.h"

namespace bw::gl {

/// Somewhere to draw: the window (framebuffer 0) or a RenderTarget.
struct Canvas {
    GLuint framebuffer = 0;
    IVec2 size;

    void Bind() const;
    /// Stretches the colours over `other`.
    void CopyTo(const Canvas& other) const;
    Bitmap Read() const;
};

/// An offscreen picture.
class RenderTarget {
public:
    struct Format {
        IVec2 size;
        bool depth = false;
        int samples = 0;  ///< A target with samples has no image; copy it to one of the same size.
        bool operator==(const Format&) const = default;
    };

    explicit RenderTarget(const Format& format);

    /// The target in `slot`, made anew unless it has this format.
    static RenderTarget& Ensure(std::optional<RenderTarget>& slot, const Format& format);

    Canvas canvas() const { return {framebuffer_, format_.size}; }
    GLuint image() const { return image_; }

private:
    void AttachBuffer(GLuint buffer, GLenum storage, GLenum attachment) const;

    Format format_;
    Framebuffer framebuffer_;
    Image image_;
    Renderbuffer colorSamples_;
    Renderbuffer depth_;
};

}  // namespace bw::gl
