/*
 * Compiles a vertex and a fragment shader, links them, and finds uniforms by name. The constructor
 * gathers the remarks of both compilations but lets the link status decide, since a shader that
 * failed to compile cannot link. Later calls to Set go through Find, which asks the driver once
 * and then answers from its list.
 */
#include "engine/render/gl/program.h"

#include <stdexcept>

#include "engine/core/strings.h"

namespace bw::gl {
namespace {

// GLSL wants the version before anything else, so this precedes even the prelude.
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

std::string InfoLog(GLuint name, decltype(glGetShaderInfoLog) read) {
    std::array<char, 2048> text{};
    read(name, text.size(), nullptr, text.data());
    return text.data();
}

/// Returns the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string remarks = InfoLog(shader, glGetShaderInfoLog);
    // GL keeps an attached shader alive until its program is deleted.
    glDeleteShader(shader);
    return remarks;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : name_(glCreateProgram()) {
    std::string remarks = Attach(name_, GL_VERTEX_SHADER, Concat(kHeader, prelude, vertexSource));
    remarks += Attach(name_, GL_FRAGMENT_SHADER, Concat(kHeader, prelude, fragmentSource));
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        remarks += InfoLog(name_, glGetProgramInfoLog);
        // A constructor that throws gets no destructor call, so the program is freed here.
        glDeleteProgram(name_);
        throw std::runtime_error("The graphics driver refused a shader: " + remarks);
    }

    Use();
    glUniform1i(Find("uSecond"), 1);
    const GLuint block = glGetUniformBlockIndex(name_, "Scene");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(name_, block, 0);
}

GLint Program::Find(const char* uniform) {
    for (const auto& [name, location] : locations_) {
        // This compares addresses, not text, which is why names must be literals. Equal text at
        // another address only adds a second entry.
        if (name == uniform) return location;
    }
    return locations_.emplace_back(uniform, glGetUniformLocation(name_, uniform)).second;
}

}  // namespace bw::gl
