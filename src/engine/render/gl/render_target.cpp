/*
 * Binds, copies and reads framebuffers, and builds offscreen ones. A RenderTarget draws either
 * into a texture or, when it has samples, into a renderbuffer that has to be copied out with
 * CopyTo. Its size and format are fixed at construction, so Ensure replaces the whole target when
 * either changes.
 */
#include "engine/render/gl/render_target.h"

#include <stdexcept>

namespace bw::gl {

void Canvas::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Canvas::CopyTo(const Canvas& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    // Equal sizes map pixel to pixel, so filtering is needed only when the picture is stretched.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y, GL_COLOR_BUFFER_BIT,
                      size == other.size ? GL_NEAREST : GL_LINEAR);
}

Bitmap Canvas::Read() const {
    Bind();
    Bitmap picture(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL hands over the bottom row first, so rows trade places around the middle. With a height of
    // 5, rows 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + size.x, &picture.at(0, size.y - 1 - y));
    }
    for (Rgba8& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

RenderTarget::RenderTarget(const Format& format) : format_(format) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (format.samples > 0) {
        AttachBuffer(colorSamples_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        glBindTexture(GL_TEXTURE_2D, image_);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, format.size.x, format.size.y);
        SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image_, 0);
    }
    if (format.depth) AttachBuffer(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw a picture of this size.");
    }
}

RenderTarget& RenderTarget::Ensure(std::optional<RenderTarget>& slot, const Format& format) {
    // Replacing destroys the old target first, so a Canvas or image name taken from it earlier no
    // longer holds. If the constructor throws, the slot is left empty.
    return slot && slot->format_ == format ? *slot : slot.emplace(format);
}

void RenderTarget::AttachBuffer(GLuint buffer, GLenum storage, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples gives plain storage, so one call serves both kinds, and depth gets the same
    // sample count as colour.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format_.samples, storage, format_.size.x,
                                     format_.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace bw::gl
