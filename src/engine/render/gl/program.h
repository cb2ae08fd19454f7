#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/gl/handle.h"

namespace bw::gl {

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}
inline Vec4 Rgba(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// A linked pair of shaders. The sampler `uSecond` reads texture unit 1 and any other unit 0; the block
/// `Scene` reads uniform buffer 0.
class Program {
public:
    /// `prelude` goes before both sources. Throws std::runtime_error with the compiler's words.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void Use() const { glUseProgram(name_); }

    // For the program in use. `uniform` must be a literal; one that the shaders lack is ignored.
    void Set(const char* uniform, float value) { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, Vec2 value) { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec3 value) { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec4 value) { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Mat4& value) {
        glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
    }
    void Set(const char* uniform, std::span<const Vec4> values) {
        glUniform4fv(Find(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
    }

private:
    GLint Find(const char* uniform);

    GLuint name_;
    std::vector<std::pair<const char*, GLint>> locations_;
};

}  // namespace bw::gl
