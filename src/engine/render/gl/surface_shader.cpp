/*
 * Holds the GLSL for surfaces and compiles it into one program per variant, with a #define for
 * each choice. The vertex stage places a corner by the model matrix or by weighted bones, then
 * works out light and fog there. The fragment stage samples the texture, drops the holes of
 * cutouts, adds the sunlight that the shadow map lets through and mixes in the fog. Sunlight
 * travels apart from the other light only when SHADOWED is set, since the shadow is looked up for
 * each pixel. Bone positions are divided by the total weight, so weights need not add up to 1.
 */
#include "engine/render/gl/surface_shader.h"

#include "engine/core/strings.h"
#include "engine/render/skinned_model.h"

namespace bw::gl {
namespace {

// SurfacePainter::Begin copies SceneUniforms into this block byte for byte, so both must keep the
// same order and std140 layout. Several w components carry a value of their own. skyLight.w is the
// number of lights in use, and towardSun.w is how far a point moves along its normal before the
// shadow lookup, which keeps a face from shading itself. lightPlaces.w scales distances so that
// light ends at 1: with 0.1 a lamp reaches 10 units. An alpha of 0 in uFog turns the fog off.
constexpr std::string_view kShared = R"(
layout(std140) uniform Scene {
    mat4 toClip;
    mat4 toShadowMap;
    vec4 towardSun;
    vec4 sunColor;
    vec4 skyLight;
    vec4 groundLight;
    vec4 fogRamp;
    vec4 lightPlaces[MAX_LIGHTS];
    vec4 lightColors[MAX_LIGHTS];
};
uniform vec4 uFog;
)";

// Faces are flat and small, so all light is worked out at the vertices.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormalAndLayer;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec4 uColor;
uniform vec2 uUvOffset;

out vec4 vColorAndFog;
out vec3 vUv;  // z: the texture layer
#if SHADOWED
out vec3 vSunlight;
out vec3 vShadowPlace;
#endif
#if CUTOUT || SEE_THROUGH
out float vOpacity;
#endif

#if INFLUENCES > 0
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform vec4 uBones[MAX_BONES * 3];

mat3x4 Bone(float index) {
    int row = int(index) * 3;
    return mat3x4(uBones[row], uBones[row + 1], uBones[row + 2]);
}

void Place(out vec3 position, out vec3 normal) {
    mat3x4 rows = Bone(aBones.x) * aWeights.x;
    float total = aWeights.x;
#if INFLUENCES > 1
    rows += Bone(aBones.y) * aWeights.y;
    total += aWeights.y;
#endif
#if INFLUENCES > 2
    rows += Bone(aBones.z) * aWeights.z + Bone(aBones.w) * aWeights.w;
    total += aWeights.z + aWeights.w;
#endif
    position = vec4(aPosition, 1.0) * rows / total;
    normal = vec4(aNormalAndLayer.xyz, 0.0) * rows;
}
#else
uniform mat4 uModel;
uniform vec3 uNormalScale;

void Place(out vec3 position, out vec3 normal) {
    position = (uModel * vec4(aPosition, 1.0)).xyz;
    normal = mat3(uModel) * (aNormalAndLayer.xyz * uNormalScale);
}
#endif

vec3 PointLight(vec4 place, vec4 color, vec3 position, vec3 normal) {
    vec3 toward = (place.xyz - position) * place.w;
    float squared = dot(toward, toward) + 1e-6;
    float falloff = max(1.0 - squared, 0.0);
    float facing = max(dot(normal, toward) * inversesqrt(squared) * 0.75 + 0.25, 0.0);
    return color.rgb * (falloff * falloff * facing);
}

void main() {
    vec3 position, normal;
    Place(position, normal);
    gl_Position = toClip * vec4(position, 1.0);
    vUv = vec3(aUv + uUvOffset, aNormalAndLayer.w);

    vec4 color = aColor * uColor;
    vec3 light = vec3(1.0);
#if LIT
    normal *= inversesqrt(dot(normal, normal) + 1e-12);
    float facing = dot(normal, towardSun.xyz);
    // The shade is a little brighter toward the sun, which keeps the faces of a shaded box apart.
    light = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.12 * facing);
    for (int i = 0; i < int(skyLight.w); ++i) light += PointLight(lightPlaces[i], lightColors[i], position, normal);
    facing = max(facing, 0.0);
    vec3 sunlight = sunColor.rgb * (facing * (1.5 - 0.5 * facing));
#if SHADOWED
    vSunlight = color.rgb * sunlight;
    vShadowPlace = (toShadowMap * vec4(position + normal * towardSun.w, 1.0)).xyz;
#else
    light += sunlight;
#endif
#endif
    vColorAndFog = vec4(color.rgb * light, dot(fogRamp, vec4(position, 1.0)) * uFog.a);
#if CUTOUT || SEE_THROUGH
    vOpacity = color.a;
#endif
}
)";

// Shadows fade out toward the border of the map instead of ending in a line. At 5/12 from the
// middle nearEdge is 0, and at the border, 0.5 away, it is 0.5 * 12 - 5 = 1, which means full sun.
// The fog is eased by fog * (2 - fog), so half the ramp already gives 0.75. With DEPTH_ONLY just
// the cutout test remains, and no colour is written.
constexpr std::string_view kFragment = R"(
in vec4 vColorAndFog;
in vec3 vUv;
#if CUTOUT || SEE_THROUGH
in float vOpacity;
#endif
out vec4 oColor;

// Sharper than the usual choice of mipmap, which smears the ground at a glancing angle.
const float kSharpen = -0.75;
#if STACKED
uniform mediump sampler2DArray uTexture;
vec4 Texel() { return texture(uTexture, vUv, kSharpen); }
#elif TEXTURED
uniform sampler2D uTexture;
vec4 Texel() { return texture(uTexture, vUv.xy); }
#else
vec4 Texel() { return vec4(1.0); }
#endif

#if SHADOWED
in vec3 vSunlight;
in vec3 vShadowPlace;
uniform highp sampler2DShadow uSecond;

float Sunshine() {
    vec2 fromMiddle = abs(vShadowPlace.xy - 0.5);
    float nearEdge = clamp(max(fromMiddle.x, fromMiddle.y) * 12.0 - 5.0, 0.0, 1.0);
    return max(texture(uSecond, vShadowPlace), nearEdge);
}
#endif

void main() {
    vec4 texel = Texel();
#if CUTOUT
    if (texel.a * vOpacity < 0.5) discard;
#endif
#if !DEPTH_ONLY
    vec3 light = vColorAndFog.rgb;
#if SHADOWED
    light += vSunlight * Sunshine();
#endif
    float fog = clamp(vColorAndFog.a, 0.0, 1.0);
    oColor = vec4(mix(texel.rgb * light, uFog.rgb, fog * (2.0 - fog)), 1.0);
#if SEE_THROUGH
    oColor.a = texel.a * vOpacity;
#endif
#endif
}
)";

}  // namespace

// Expects shadowed only together with lit, as VariantFor ensures: the SHADOWED part of the
// fragment stage reads sunlight that the vertex stage writes under LIT.
std::unique_ptr<Program> CompileSurfaceShader(const SurfaceVariant& variant) {
    // Names that are off are still defined, as 0, because GLSL does not take an unknown name in
    // #if for zero. The flags turn into 0 or 1 as int.
    const std::pair<std::string_view, int> definitions[] = {
        {"MAX_LIGHTS", kMaxPointLights},
        {"MAX_BONES", kMaxSkinBones},
        {"TEXTURED", variant.texturing == SurfaceVariant::Texturing::Single},
        {"STACKED", variant.texturing == SurfaceVariant::Texturing::Stacked},
        {"INFLUENCES", variant.influences},
        {"LIT", variant.lit},
        {"SHADOWED", variant.shadowed},
        {"CUTOUT", variant.cutout},
        {"SEE_THROUGH", variant.seeThrough},
        {"DEPTH_ONLY", variant.depthOnly},
    };
    std::string prelude;
    for (const auto& [name, value] : definitions) prelude += Concat("#define ", name, ' ', value, '\n');
    // The definitions come before kShared, whose arrays take their size from MAX_LIGHTS.
    return std::make_unique<Program>(kVertex, kFragment, Concat(prelude, kShared));
}

}  // namespace bw::gl
