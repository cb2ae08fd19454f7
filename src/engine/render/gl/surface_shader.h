#pragma once

#include <array>
#include <compare>
#include <memory>

#include "engine/render/gl/program.h"

namespace bw::gl {

inline constexpr int kMaxPointLights = 4;

/// The shaders' block `Scene`. Positions are measured from the eye.
struct SceneUniforms {
    Mat4 toClip;
    Mat4 toShadowMap;
    Vec4 towardSun;  ///< w: how far a point is lifted off its surface before the shadow test.
    Vec4 sunColor;
    Vec4 skyLight;  ///< w: the number of point lights.
    Vec4 groundLight;
    Vec4 fogRamp;  ///< A plane whose distance is 0 where the fog starts and 1 where it ends.
    std::array<Vec4, kMaxPointLights> lightPlaces;  ///< w: 1 / range.
    std::array<Vec4, kMaxPointLights> lightColors;
};

/// Which work a surface needs. Each combination is a program of its own, with no branches.
struct SurfaceVariant {
    enum class Texturing { None, Single, Stacked };

    Texturing texturing = Texturing::None;
    int influences = 0;  ///< Bones a vertex.
    bool lit = false;
    bool shadowed = false;
    bool cutout = false;
    bool seeThrough = false;
    bool depthOnly = false;

    auto operator<=>(const SurfaceVariant&) const =
        default;  // NOLINT(modernize-use-nullptr): the check misreads <=>
};

/// Uniforms: uModel and uNormalScale, or uBones (three rows each); uColor, uUvOffset, and uFog (the fog's
/// colour, and whether it applies).
std::unique_ptr<Program> CompileSurfaceShader(const SurfaceVariant& variant);

}  // namespace bw::gl
