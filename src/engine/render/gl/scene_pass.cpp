/*
 * Turns a camera and a stage into an ordered series of draws. Draw first renders the shadow map,
 * then Gather sorts what is in view into an opaque and a see-through list, and the canvas is
 * painted in the order opaque, sky, see-through. The lists hold pointers to batches, drawables and
 * selections, which must stay valid until DrawSeeThrough has finished. The shadow pass and the
 * colour pass share one painter, so each calls Begin before it paints.
 */
#include "engine/render/gl/scene_pass.h"

#include "engine/render/light.h"

namespace bw::gl {
namespace {

/// A see-through model with no more vertices than this is cheaper to copy than to draw by itself.
constexpr size_t kMaxStreamedVertices = 32;

/// The lights in view, the brightest and nearest first.
std::vector<const Light*> LightsByImportance(const View& view, const Stage& stage) {
    std::vector<const Light*> lights;
    for (const Light* light : stage.lights) {
        const Vec3 place = light->object().position();
        const bool shines = light->intensity > 0 && light->range > 0;
        // A light without intensity or range is dropped here, which also keeps the divisions by
        // these values below from meeting zero.
        if (shines && view.frustum.Touches({place - light->range, place + light->range}))
            lights.push_back(light);
    }
    std::ranges::stable_sort(lights, {}, [&](const Light* light) {
        // The lowest score comes first. A light 9 away with intensity 2 and range 5 scores 10 / 10
        // = 1 and beats one 3 away with intensity 1 and range 2, at 4 / 2 = 2. Adding 1 lets
        // strength still count at distance zero, and ties keep the stage's order.
        return (Distance(view.eye, light->object().position()) + 1) / (light->intensity * light->range);
    });
    return lights;
}

SceneUniforms DescribeScene(const View& view, const Stage& stage, const std::optional<ShadowArea>& shadows,
                            int maxLights) {
    const Atmosphere& atmosphere = stage.atmosphere;
    const std::vector<const Light*> lights = LightsByImportance(view, stage);
    // The quality setting can lower the number of lights, but never raise it past the size of the
    // uniform arrays.
    const int lightCount = std::min({static_cast<int>(lights.size()), maxLights, kMaxPointLights});
    SceneUniforms scene{
        .toClip = view.toClip,
        .toShadowMap = shadows ? shadows->toMap : Mat4{1},
        .towardSun = {Normalized(atmosphere.sun.toward), shadows ? shadows->texelSize : 0},
        .sunColor = Rgba(atmosphere.sun.color),
        .skyLight = {Rgb(atmosphere.ambient.sky), lightCount},
        .groundLight = Rgba(atmosphere.ambient.ground),
    };
    if (const Atmosphere::Fog& fog = atmosphere.fog; fog.enabled) {
        // The dot product of this with a point measured from the eye, and 1 as its fourth part, is
        // (depth - start) / span. With a start of 20 and a span of 80, a depth of 60 gives 0.5.
        scene.fogRamp = Vec4{view.rotation * kForward, -fog.start} / fog.Span();
    }
    for (int i = 0; i < lightCount; ++i) {
        // Places are measured from the eye, like the points that toClip takes.
        scene.lightPlaces[i] = {lights[i]->object().position() - view.eye, 1 / lights[i]->range};
        scene.lightColors[i] = Rgba(lights[i]->color) * lights[i]->intensity;
    }
    return scene;
}

void Clear(const Camera& camera) {
    const Color color = camera.backgroundColor;
    glClearColor(color.r, color.g, color.b, 1);
    // glClear obeys the depth mask, and the sky pass turns it off, so without this the old depths
    // would remain.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.background == Camera::Background::Keep ? 0 : GL_COLOR_BUFFER_BIT));
}

}  // namespace

void ScenePass::Draw(const Camera& camera, const Stage& stage, const Canvas& canvas) {
    const View view(camera);
    const bool drawsWorld = camera.background != Camera::Background::Keep;
    std::optional<ShadowArea> shadows;
    // This comes before canvas.Bind because it leaves its own framebuffer and viewport set. A
    // camera that keeps the background gets neither mapped shadows nor blob shadows.
    if (drawsWorld && device_.quality.shadowMapSize > 0) shadows = shadowMap_.Draw(view, stage, statics_);
    Gather(view, stage, shadows);

    canvas.Bind();
    Clear(camera);
    painter_.Begin(SurfacePainter::Output::Color,
                   DescribeScene(view, stage, shadows, device_.quality.pointLights), view.eye,
                   stage.atmosphere.fog.color);
    DrawOpaque();
    if (camera.background == Camera::Background::Sky) sky_.Draw(view, stage.atmosphere);
    DrawSeeThrough(view, stage.atmosphere, drawsWorld && !shadows);
}

void ScenePass::Gather(const View& view, const Stage& stage, const std::optional<ShadowArea>& shadows) {
    opaque_.clear();
    seeThrough_.clear();
    // Files one sighting under the list it belongs to. Particles count as blended whatever their
    // material says.
    const auto add = [&](Sighting sighting, const Bounds& box) {
        const bool blended = sighting.material().seeThrough() ||
                             (sighting.drawable && sighting.drawable->kind() == Drawable::Kind::Particles);
        sighting.distance = blended ? Distance(view.eye, box.center()) : view.DistanceTo(box);
        // Without a shadow map, or outside the part of the world it covers, a surface is marked as
        // unshadowed.
        sighting.shadowed = shadows && shadows->frustum.Touches(box);
        (blended ? seeThrough_ : opaque_).push_back(sighting);
    };
    // A telescopic sight brings clutter near, so it must be drawn from farther away.
    const float zoom = view.camera.orthographic ? 1 : Clamp(40 / view.camera.fieldOfView, 1, 6);
    // With a field of view of 10 degrees the zoom is 4, so a draw distance of 50 reaches to 200 at
    // a clutter setting of 1. At 5 degrees the zoom would be 8 but stops at 6.
    const auto shows = [&](const Drawable& drawable, const Bounds& box) {
        return view.Shows(drawable.object().layer(), box) &&
               view.DistanceTo(box) <= drawable.drawDistance * device_.quality.clutterDistance * zoom;
    };
    const auto showsMember = [&](const StaticBatch::Member& member) {
        return shows(*member.model, member.bounds);
    };

    for (StaticBatch& batch : statics_.all()) {
        // The cheap test of the whole batch comes first. A batch whose members all fail is
        // skipped, so nothing empty is selected.
        if (!view.Shows(batch.layer, batch.bounds) || std::ranges::none_of(batch.members, showsMember))
            continue;
        // The fourth part tells a direction (0) from a position (1): parallel views see every
        // batch from the same side, others from the eye's place relative to the batch.
        const Vec4 viewer = view.camera.orthographic ? Vec4{view.rotation * -kForward, 0}
                                                     : Vec4{view.eye - batch.origin(), 1};
        add({.batch = &batch, .selection = &batch.Select(showsMember, viewer)}, batch.bounds);
    }
    for (const Drawable* drawable : stage.movables()) {
        const Bounds box = drawable->bounds();
        const float depth = Dot(box.Nearest(view.eye) - view.eye, view.rotation * kForward);
        // Particles are let past the far plane here, but still have to pass the tests in shows.
        const bool inReach = depth <= view.camera.farPlane || drawable->kind() == Drawable::Kind::Particles;
        if (inReach && shows(*drawable, box)) add({.drawable = drawable}, box);
    }
}

Surface ScenePass::SurfaceOf(const Sighting& sighting) {
    Surface surface = sighting.batch ? Surface::Of(*sighting.batch, *sighting.selection)
                                     : Surface::Of(*sighting.drawable, device_);
    surface.shadowed = sighting.shadowed;
    return surface;
}

void ScenePass::DrawOpaque() {
    // Characters and props hide scenery far more often than the reverse.
    std::ranges::stable_sort(opaque_, {}, [](const Sighting& sighting) {
        // False sorts before true, so drawables come before batches, each group from near to far.
        // Near surfaces then fill the depth buffer early and spare the shading of what they hide.
        return std::pair(sighting.batch != nullptr, sighting.distance);
    });
    for (const Sighting& sighting : opaque_) painter_.Paint(SurfaceOf(sighting));
}

void ScenePass::DrawSeeThrough(const View& view, const Atmosphere& atmosphere, bool blobShadows) {
    std::vector<Surface> surfaces;
    sprites_.Begin(view, surfaces);
    // Only characters in the opaque list get a blob, so it must still hold this frame's sightings.
    for (const Sighting& sighting : opaque_) {
        if (!blobShadows || !sighting.drawable || sighting.drawable->kind() != Drawable::Kind::SkinnedModel)
            continue;
        const auto& character = static_cast<const SkinnedModel&>(*sighting.drawable);
        if (character.castsShadow && character.blobShadowRadius > 0) sprites_.AddBlobShadow(character);
    }

    // Decals lie on opaque surfaces, and so behind everything else that is see-through.
    std::ranges::stable_sort(seeThrough_, {}, [](const Sighting& sighting) {
        // Decals come first, then the rest, each from far to near. A decal at 5 with panes at 3
        // and 10 gives decal, 10, 3.
        return std::pair(!sighting.material().decal, -sighting.distance);
    });
    for (const Sighting& sighting : seeThrough_) {
        const Drawable* drawable = sighting.drawable;
        const auto* model = drawable && drawable->kind() == Drawable::Kind::Model
                                ? static_cast<const Model*>(drawable)
                                : nullptr;
        if (drawable && drawable->kind() == Drawable::Kind::Particles) {
            sprites_.AddParticles(static_cast<const ParticleEmitter&>(*drawable), atmosphere);
        } else if (model && model->mesh()->vertices.size() <= kMaxStreamedVertices) {
            sprites_.AddModel(*model, sighting.shadowed);
        } else {
            // Batches, skinned models and larger models end up here and are drawn from their own
            // meshes.
            surfaces.push_back(SurfaceOf(sighting));
        }
    }
    // Painting waits for this, since the streamed shapes are complete only after the loop.
    sprites_.Upload();
    for (const Surface& surface : surfaces) painter_.Paint(surface);
}

}  // namespace bw::gl
