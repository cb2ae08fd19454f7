/*
 * Draws a DrawList over a canvas, in the order of its batches. The constructor records how a
 * Corner is laid out; each Draw then refills the buffer with the whole list and makes one draw
 * call per batch. Since nothing tests depth, later triangles cover earlier ones.
 */
#include "engine/render/gl/flat_pass.h"

namespace bw::gl {
namespace {

constexpr std::string_view kVertex = R"(
layout(location = 0) in vec2 aPixel;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPixel / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// An untextured batch reads Device's plain white, which leaves the vertex colour as it is.
constexpr std::string_view kFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() { oColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace

FlatPass::FlatPass(Device& device) : device_(device), program_(kVertex, kFragment) {
    using Corner = DrawList::Corner;
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    SetAttribute(0, 2, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(1, 2, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Corner), offsetof(Corner, color));
}

void FlatPass::Draw(const DrawList& list, const Canvas& canvas) {
    if (list.corners.empty()) return;
    canvas.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Blends the colour by the source's alpha, and leaves the canvas's own alpha alone.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    program_.Use();
    program_.Set("uScreen", Vec2(canvas.size));

    glBindVertexArray(layout_);
    // The vertex array does not remember this binding, and glBufferData needs it.
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(list.corners).size_bytes()),
                 list.corners.data(), GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.batches) {
        device_.Bind(batch.texture);
        device_.DrawCorners(GL_TRIANGLES, static_cast<int>(batch.first), static_cast<int>(batch.count));
    }
}

}  // namespace bw::gl
