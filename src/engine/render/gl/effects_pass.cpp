/*
 * Draws a finished picture onto a canvas, bent by the ripple and brightened by the glow of its own
 * bright parts. With bloom, MakeGlow first shrinks the picture, keeping what is brighter than
 * half, and blurs it across and then down. The finishing shader then mixes picture and glow. Each
 * step is a Fill, one triangle over the whole target with the program in use.
 */
#include "engine/render/gl/effects_pass.h"

namespace bw::gl {
namespace {

/// In pixels, whatever the screen's size, so that the glow always looks as wide.
constexpr int kGlowHeight = 120;

// The vertex number alone makes the corners (-1, -1), (3, -1) and (-1, 3), so one triangle covers
// the screen without vertex data.
constexpr std::string_view kWholeScreen = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Twice the average excess over 0.5 of four reads: an even 0.75 gives 0.5.
constexpr std::string_view kBright = R"(
uniform sampler2D uTexture;
uniform vec2 uStep;
in vec2 vUv;
out vec4 oColor;
vec3 Bright(float x, float y) { return max(texture(uTexture, vUv + uStep * vec2(x, y)).rgb - 0.5, 0.0); }
void main() { oColor = vec4((Bright(-1.0, -1.0) + Bright(1.0, -1.0) + Bright(-1.0, 1.0) + Bright(1.0, 1.0)) * 0.5, 1.0); }
)";

// Nine texels in five filtered reads.
constexpr std::string_view kBlur = R"(
uniform sampler2D uTexture;
uniform vec2 uStep;
in vec2 vUv;
out vec4 oColor;
vec4 Pair(float away) { return texture(uTexture, vUv + uStep * away) + texture(uTexture, vUv - uStep * away); }
void main() { oColor = texture(uTexture, vUv) * 0.18 + Pair(1.45) * 0.28 + Pair(3.35) * 0.13; }
)";

// The ring fades out an eighth of the screen's height to either side of its radius. The glow adds
// less where the picture is already bright: its full share on black, 0.3 of it on white.
constexpr std::string_view kFinish = R"(
uniform sampler2D uTexture;
uniform sampler2D uSecond;
uniform vec4 uRipple;  // centre, radius, strength
uniform vec2 uShape;   // the screen in units of its height
uniform float uBloom;
in vec2 vUv;
out vec4 oColor;

void main() {
    vec2 outward = (vUv - uRipple.xy) * uShape;
    float away = length(outward) + 1e-5;
    float inRing = clamp((away - uRipple.z) * 8.0, -1.0, 1.0);
    float edge = 1.0 - inRing * inRing;
    vec2 uv = vUv - outward / (away * uShape) * (3.5 * inRing * edge * edge * uRipple.w);
    vec3 color = texture(uTexture, uv).rgb;
    oColor = vec4(color + (1.0 - color * 0.7) * texture(uSecond, uv).rgb * uBloom, 1.0);
}
)";

}  // namespace

EffectsPass::EffectsPass(Device& device)
    : device_(device),
      brightProgram_(kWholeScreen, kBright),
      blurProgram_(kWholeScreen, kBlur),
      finishProgram_(kWholeScreen, kFinish) {}

void EffectsPass::Draw(const RenderTarget& picture, const CameraEffects& effects, const Canvas& canvas) {
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
    glBindVertexArray(noAttributes_);
    // Comes before finishProgram_.Use, because MakeGlow puts its own programs in use. Without
    // bloom uBloom is 0, so the second texture adds nothing.
    BindSecondTexture(effects.bloom > 0 ? MakeGlow(picture) : 0);

    finishProgram_.Use();
    finishProgram_.Set("uRipple",
                       Vec4{effects.ripple.center, effects.ripple.radius, effects.ripple.strength});
    finishProgram_.Set("uShape", Vec2(canvas.size) / static_cast<float>(canvas.size.y));
    finishProgram_.Set("uBloom", effects.bloom * 0.55f);
    Fill(canvas, picture.image());
    BindSecondTexture(0);
}

GLuint EffectsPass::MakeGlow(const RenderTarget& picture) {
    const IVec2 full = picture.canvas().size;
    // 1920 by 1080 gives 213 by 120; a very narrow picture still gets one pixel.
    const IVec2 size{std::max(1, kGlowHeight * full.x / full.y), kGlowHeight};
    const RenderTarget& glow = RenderTarget::Ensure(glow_, {size});
    const RenderTarget& halfBlurred = RenderTarget::Ensure(halfBlurred_, {size});
    const Vec2 texel = 1.0f / Vec2(size);

    brightProgram_.Use();
    brightProgram_.Set("uStep", texel / 4.0f);
    Fill(glow.canvas(), picture.image());
    blurProgram_.Use();
    blurProgram_.Set("uStep", Vec2{texel.x, 0});
    // A target should not be read while it is drawn into, so the blur goes by way of halfBlurred
    // and back.
    Fill(halfBlurred.canvas(), glow.image());
    blurProgram_.Set("uStep", Vec2{0, texel.y});
    Fill(glow.canvas(), halfBlurred.image());
    return glow.image();
}

void EffectsPass::Fill(const Canvas& canvas, GLuint source) {
    canvas.Bind();
    glBindTexture(GL_TEXTURE_2D, source);
    device_.DrawCorners(GL_TRIANGLES, 0, 3);
}

}  // namespace bw::gl
