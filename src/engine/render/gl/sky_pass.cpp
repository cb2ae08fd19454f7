/*
 * Paints the sky behind what has been drawn: a dome with the gradient, the sun's disc and the
 * clouds, then stars added on top as points. The mesh and the cloud texture are computed once in
 * the constructor, and both programs read the same clouds, so stars fade where the dome shows
 * cover. Every vertex is a direction and not a place, so the sky turns with the camera but never
 * comes nearer. Draw changes culling, blending and depth writing and leaves them changed.
 */
#include "engine/render/gl/sky_pass.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/noise.h"
#include "engine/scene/clock.h"

namespace bw::gl {
namespace {

constexpr int kStarCount = 1400;
/// Repeats of the cloud texture a second.
constexpr double kCloudDrift = 0.0012;

// CloudUv casts a direction onto a flat layer overhead, and the 0.22 keeps the division finite at
// the horizon. CloudOpacity goes from clear to full within 1/11 of density above the threshold.
constexpr std::string_view kShared = R"(
uniform mat4 uToClip;
uniform vec2 uCloud;  // x: the density at which a cloud begins; y: drift
uniform sampler2D uTexture;

vec2 CloudUv(vec3 direction) { return direction.xz / (max(direction.y, 0.0) + 0.22) * 0.2 + vec2(uCloud.y, 0.0); }
float CloudOpacity(float density) { return clamp((density - uCloud.x) * 11.0, 0.0, 1.0); }
)";

// Writing w into z gives depth 1, the farthest there is, so the dome fills only what nearer
// surfaces left free. Below the horizon height is 0, which leaves the plain horizon colour without
// glow or clouds. The length of vFromSun is 1 at the disc's rim.
constexpr std::string_view kDomeVertex = R"(
layout(location = 0) in vec3 aDirection;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec4 uGlow;
uniform vec4 uSun;  // w: 1 / its radius
out vec4 vColor;  // a: how much of the clouds shows through the haze
out vec3 vFromSun;
out vec3 vUvAndGlow;

void main() {
    gl_Position = (uToClip * vec4(aDirection, 0.0)).xyww;
    float height = max(aDirection.y, 0.0);
    float nearSun = dot(aDirection, uSun.xyz) * 0.5 + 0.5;
    float glow = (0.5 * pow(nearSun, 7.0) + 0.5 * pow(nearSun, 70.0)) * uGlow.a * smoothstep(0.0, 0.08, height);
    vec3 color = mix(uZenith, uHorizon, pow(1.0 - height, 3.5));
    vColor = vec4(mix(color, uGlow.rgb, glow), smoothstep(0.01, 0.22, height));
    vFromSun = (aDirection - uSun.xyz) * uSun.w;
    vUvAndGlow = vec3(CloudUv(aDirection), glow);
}
)";

// The disc is full up to a squared distance of 0.8 and gone at 1, which gives it a soft rim. Glow
// is taken off the thickness, so clouds near the sun look lit.
constexpr std::string_view kDomeFragment = R"(
uniform vec4 uDisc;
uniform vec3 uCloudLight;
uniform vec3 uCloudShade;
in vec4 vColor;
in vec3 vFromSun;
in vec3 vUvAndGlow;
out vec4 oColor;

void main() {
    float disc = clamp(5.0 - 5.0 * dot(vFromSun, vFromSun), 0.0, 1.0) * uDisc.a;
    vec2 cloud = texture(uTexture, vUvAndGlow.xy).rg;
    float thickness = clamp((cloud.r - uCloud.x) * 1.6 + cloud.g - 0.55 - vUvAndGlow.z, 0.0, 1.0);
    vec3 sky = mix(vColor.rgb, uDisc.rgb, disc);
    oColor = vec4(mix(sky, mix(uCloudLight, uCloudShade, thickness), CloudOpacity(cloud.r) * vColor.a * 0.92), 1.0);
}
)";

// Each star's place and brightness are hashed from its vertex number, so they stay the same from
// frame to frame without a vertex buffer. The fourth power makes bright stars rare: a chance of
// 0.5 gives 0.06. Vertex shaders have no derivatives, so the texture level is named outright.
constexpr std::string_view kStarVertex = R"(
uniform vec2 uStars;  // brightness, size in pixels
out float vBrightness;

void main() {
    uvec3 bits = uint(gl_VertexID + 1) * uvec3(0x9E3779B1u, 0x85EBCA77u, 0xC2B2AE3Du);
    bits = (bits ^ (bits >> 15u)) * 0x2C1B3C6Du;
    vec3 chance = vec3((bits ^ (bits >> 13u)) & 0xFFFFu) / 65535.0;
    float across = sqrt(1.0 - chance.y * chance.y);
    vec3 direction = vec3(across * cos(chance.x * 6.2832), chance.y, across * sin(chance.x * 6.2832));
    float magnitude = pow(chance.z, 4.0);
    float clear = 1.0 - CloudOpacity(textureLod(uTexture, CloudUv(direction), 0.0).r);
    vBrightness = uStars.x * (0.12 + 0.7 * magnitude) * clear * smoothstep(0.03, 0.3, direction.y);
    gl_Position = (uToClip * vec4(direction, 0.0)).xyww;
    gl_Position.z *= 0.999999;
    gl_PointSize = max(1.0, uStars.y * (1.0 + magnitude));
}
)";

// The zero alpha, added to the picture, leaves the alpha there as it was.
constexpr std::string_view kStarFragment = R"(
in float vBrightness;
out vec4 oColor;
void main() { oColor = vec4(vec3(0.9, 0.95, 1.0) * vBrightness, 0.0); }
)";

/// A unit sphere whose rings crowd toward the horizon, where the colour changes fastest.
MeshPtr MakeDome() {
    constexpr std::uint32_t kSegments = 48;
    constexpr std::array kElevations{-90, -30, 0,  2,  4,  7,  10, 14, 18, 23,
                                     28,  34,  40, 47, 54, 62, 71, 80, 90};
    Mesh dome;
    for (const int elevation : kElevations) {
        for (std::uint32_t i = 0; i < kSegments; ++i) {
            const float yaw = 360.0f * static_cast<float>(i) / kSegments;
            dome.vertices.push_back({FromEuler(static_cast<float>(-elevation), yaw, 0) * kForward});
        }
    }
    // Joins each ring to the next one up, and stops before the last ring, which has none above it.
    for (std::uint32_t a = 0; a + kSegments < dome.vertices.size(); ++a) {
        // The next corner on the same ring, wrapping at its end: 50 leads to 51, but 95 leads back
        // to 48.
        const std::uint32_t b = a - a % kSegments + (a + 1) % kSegments;
        dome.indices.insert(dome.indices.end(), {a, a + kSegments, b, b, a + kSegments, b + kSegments});
    }
    return std::make_shared<const Mesh>(std::move(dome));
}

/// Red is the density, and green the relief that shades it.
TexturePtr MakeClouds() {
    constexpr int kSize = 384;
    Bitmap bitmap(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float density = TilingFractalNoise(Vec2(x, y) / float{kSize}, {8, 8}, 5, 11);
            // Stretches the contrast around the middle, so 0.7 becomes 0.84.
            bitmap.at(x, y) = Color{0.5f + (density - 0.5f) * 1.7f, 0, 0};
        }
    }
    // Needs a second pass, because each pixel reads the red of one farther on. The remainders wrap
    // at the edges, so the relief repeats without a seam.
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int slope = bitmap.at((x + 2) % kSize, (y + 3) % kSize).r - bitmap.at(x, y).r;
            // Flat spots get 128, and a rise of 10 gives 148.
            bitmap.at(x, y).g = static_cast<std::uint8_t>(std::clamp(128 + slope * 2, 0, 255));
        }
    }
    return std::make_shared<const Texture>(Texture{.bitmap = std::move(bitmap), .mipmaps = false});
}

}  // namespace

SkyPass::SkyPass(Device& device)
    : device_(device),
      dome_(MakeDome()),
      clouds_(MakeClouds()),
      domeProgram_(kDomeVertex, kDomeFragment, kShared) {}

void SkyPass::Draw(const View& view, const Atmosphere& atmosphere) {
    const Atmosphere::Sky& sky = atmosphere.sky;
    // The dome is seen from inside.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The sky leaves no depth behind, so see-through surfaces drawn later are tested against the
    // opaque ones alone.
    glDepthMask(GL_FALSE);
    device_.Bind(clouds_);

    SetSharedUniforms(domeProgram_, view, atmosphere);
    // The horizon takes the fog's colour, so distant surfaces in full fog melt into it.
    domeProgram_.Set("uHorizon", Rgb(atmosphere.fog.color));
    domeProgram_.Set("uZenith", Rgb(sky.zenith));
    domeProgram_.Set("uGlow", Rgba(sky.glow));
    domeProgram_.Set("uSun",
                     Vec4{Normalized(atmosphere.sun.toward), 1 / Radians(std::max(sky.discDegrees, 0.1f))});
    domeProgram_.Set("uDisc", Rgba(sky.disc));
    domeProgram_.Set("uCloudLight", Rgb(sky.cloudLight));
    domeProgram_.Set("uCloudShade", Rgb(sky.cloudShade));
    const GpuMesh& dome = device_.Upload(dome_);
    device_.Draw(dome, dome.all());

    if (sky.stars <= 0) return;
    // Built at the first sky that has stars, and kept from then on.
    if (!starProgram_) starProgram_.emplace(kStarVertex, kStarFragment, kShared);
    SetSharedUniforms(*starProgram_, view, atmosphere);
    starProgram_->Set("uStars", Vec2{sky.stars, 1.2f});
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    // The stars read no attributes, so an empty vertex array replaces the dome's.
    glBindVertexArray(noAttributes_);
    device_.DrawCorners(GL_POINTS, 0, kStarCount);
}

// Uniforms belong to one program, so this runs for each of the two. It also puts the program in
// use, which the calls to Set after it rely on.
void SkyPass::SetSharedUniforms(Program& program, const View& view, const Atmosphere& atmosphere) const {
    // Always in perspective: an orthographic camera would see one point of the sky.
    const float fieldOfView = Radians(Clamp(view.camera.fieldOfView, 0.1f, 179));
    program.Use();
    program.Set("uToClip", glm::perspectiveLH_NO(fieldOfView, view.camera.aspect(), 0.1f, 2.0f) *
                               glm::mat4_cast(Inverse(view.rotation)));
    // A cover of 0 puts the threshold at 0.95, where few clouds begin, and a cover of 1 puts it at
    // 0. The drift wraps at 1, one full repeat of the texture, while still a double, so it stays
    // smooth however long the clock has run.
    program.Set("uCloud", Vec2{Lerp(0.95f, 0.0f, atmosphere.sky.cloudCover),
                               std::fmod(Clock::PreciseNow() * kCloudDrift, 1.0)});
}

}  // namespace bw::gl
