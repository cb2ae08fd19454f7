#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace bw::gl {

/// Owns one GL object.
template <auto Make, auto Free>
class Handle {
public:
    Handle() { Make(1, &name_); }
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Handle() {
        if (name_) Free(1, &name_);
    }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Image = Handle<glGenTextures, glDeleteTextures>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// Sets how the texture bound to `target` is read.
inline void SetSampling(GLenum target, GLint minifyFilter, GLint wrap) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minifyFilter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

/// Binds a texture to unit 1. Unit 0 is the active one at all other times.
inline void BindSecondTexture(GLuint image) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, image);
    glActiveTexture(GL_TEXTURE0);
}

/// Describes one input of the bound vertex array.
inline void SetAttribute(GLuint index, GLint count, GLenum type, bool normalized, size_t stride,
                         size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(
        index, count, type, normalized, static_cast<GLsizei>(stride),
        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr): GL's offset
}

}  // namespace bw::gl
