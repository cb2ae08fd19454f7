/*
 * Renders the scene's depth from the sun's direction into a texture for later passes to compare
 * against. Draw readies the texture, fits a box around the ground ahead of the eye, paints the
 * casters through the shared painter and returns the matrix that leads into the map. All matrices
 * take points measured from the eye, which keeps numbers small far from the world's origin. The
 * caller must bind its own framebuffer again and call Begin on the painter.
 */
#include "engine/render/gl/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace bw::gl {
namespace {

/// How far toward and away from the sun the map reaches.
constexpr float kHalfDepth = 120;
/// How far ahead of the eye its centre lies, as a share of its radius.
constexpr float kLead = 0.6f;

bool Casts(const Material& material) {
    return !material.seeThrough() && !material.decal;
}

/// The map moves in whole texels, or every shadow's edge would crawl as the camera moves.
Mat4 SunProjection(const View& view, Vec3 towardSun, Vec2 halfExtent, int size) {
    // Doubles are used because the eye may be far from the origin, where a float could not hold
    // its place to a fraction of a texel.
    const glm::dmat3 toSunAxes = glm::mat3_cast(Inverse(LookAlong(-towardSun)));
    const glm::dvec3 eye = toSunAxes * glm::dvec3(view.eye);
    const glm::dvec3 lead = toSunAxes * glm::dvec3(view.rotation * kForward * halfExtent.x * kLead);
    const glm::dvec3 texel{glm::dvec2(halfExtent) * 2.0 / static_cast<double>(size), 1};
    // Rounding happens in world terms, then the eye is taken away again. With texels of 0.1, an
    // eye at 10.04 and a lead of 2.3, 12.34 becomes 12.3 and the centre lies 2.26 from the eye.
    // The grid thus stays fixed in the world while the eye moves.
    const Vec3 center = glm::round((eye + lead) / texel) * texel - eye;
    return glm::orthoLH_NO(center.x - halfExtent.x, center.x + halfExtent.x, center.y - halfExtent.y,
                           center.y + halfExtent.y, center.z - kHalfDepth, center.z + kHalfDepth) *
           Mat4(glm::mat3(toSunAxes));
}

}  // namespace

ShadowArea ShadowMap::Draw(const View& view, const Stage& stage, StaticBatches& statics) {
    Prepare(device_.quality.shadowMapSize);
    const Vec3 towardSun = Normalized(stage.atmosphere.sun.toward);
    // The centre lies 0.6 radii ahead, so the far edge is 1.6 radii away. A distance of 80 gives a
    // radius of 50: 30 ahead plus 50.
    const float radius = std::min(device_.quality.shadowDistance, view.camera.farPlane) / (1 + kLead);
    // A low sun sees the ground foreshortened, so the map need not be as tall as it is wide.
    const Vec2 halfExtent{radius, radius * std::min(1.0f, std::abs(towardSun.y) + 0.25f)};
    const Mat4 toClip = SunProjection(view, towardSun, halfExtent, size_);
    const Frustum frustum(toClip, view.eye);
    // Casters are tested against the sun's box and not the camera's view, since something out of
    // sight can throw a shadow into it.
    const auto casts = [&](const Drawable& drawable, const Bounds& box) {
        return drawable.castsShadow && frustum.Touches(box) &&
               view.DistanceTo(box) <= drawable.drawDistance * device_.quality.clutterDistance;
    };
    const auto memberCasts = [&](const StaticBatch::Member& member) {
        return casts(*member.model, member.bounds);
    };

    painter_.Begin(SurfacePainter::Output::Depth, {.toClip = toClip}, view.eye);
    for (StaticBatch& batch : statics.all()) {
        if (!Casts(batch.material) || !view.camera.layers.Has(batch.layer) || !frustum.Touches(batch.bounds))
            continue;
        painter_.Paint(Surface::Of(batch, batch.Select(memberCasts, {towardSun, 0})));
    }
    for (const Drawable* drawable : stage.movables()) {
        if (drawable->kind() == Drawable::Kind::Particles || !Casts(drawable->material)) continue;
        if (view.camera.layers.Has(drawable->object().layer()) && casts(*drawable, drawable->bounds())) {
            painter_.Paint(Surface::Of(*drawable, device_));
        }
    }

    BindSecondTexture(depth_);
    // Moves clip space, -1 to 1, to texture space, 0 to 1: each value is halved first and then
    // gets 0.5 added.
    const Mat4 clipToMap = glm::scale(glm::translate(Mat4{1}, Vec3{0.5f}), Vec3{0.5f});
    return {clipToMap * toClip, frustum, 2 * radius / static_cast<float>(size_)};
}

void ShadowMap::Prepare(int size) {
    // Takes last time's map off unit 1, as GL leaves reading a texture while drawing into it
    // undefined.
    BindSecondTexture(0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (std::exchange(size_, size) != size) {
        // Storage made by glTexStorage2D cannot be resized, so a new size needs a new texture.
        depth_ = {};
        glBindTexture(GL_TEXTURE_2D, depth_);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
        SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
        // Lookups return the result of a depth comparison, and linear filtering then blends the
        // results of neighbouring texels into a softer edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    }
    glViewport(0, 0, size, size);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace bw::gl
