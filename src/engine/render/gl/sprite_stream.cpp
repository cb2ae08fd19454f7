/*
 * Collects the particles, single models and blob shadows of one view in a single mesh measured
 * from the eye, and appends surfaces that draw runs of its indices. Begin comes first, because the
 * adders reach the view and the list through pointers it keeps. Each adder writes corners and
 * indices to packed_ and ends in Close, which turns what lies past closed_ into a surface or
 * lengthens the last one. Upload follows the last addition, before anything is painted.
 */
#include "engine/render/gl/sprite_stream.h"

#include "engine/render/atmosphere.h"
#include "engine/render/model.h"
#include "engine/render/soft_dot.h"

namespace bw::gl {
namespace {

constexpr Color kBlobColor{0.03f, 0.04f, 0.07f, 0.75f};
/// Clears the bumps of cobbles and turf.
constexpr float kBlobLift = 0.03f;

Color Daylight(const Atmosphere& atmosphere) {
    const Vec3 light = Rgb(atmosphere.ambient.sky) + Rgb(atmosphere.sun.color) * 0.55f;
    return {light.r, light.g, light.b};
}

}  // namespace

void SpriteStream::Begin(const View& view, std::vector<Surface>& surfaces) {
    view_ = &view;
    surfaces_ = &surfaces;
    // Surfaces of the round before point into materials_, so they must be drawn before it is
    // cleared here.
    packed_.corners.clear();
    packed_.indices.clear();
    materials_.clear();
    closed_ = 0;
}

void SpriteStream::AddParticles(const ParticleEmitter& emitter, const Atmosphere& atmosphere) {
    const Color tint = emitter.material.color * (emitter.material.lit ? Daylight(atmosphere) : kWhite);
    const Vec3 right = view_->rotation * kRight;
    const Vec3 up = view_->rotation * kUp;
    Pose space = emitter.followsObject ? emitter.object().pose() : Pose{};
    space.position -= view_->eye;

    for (const Particle& particle : emitter.particles()) {
        const Vec3 center = space.Apply(particle.position);
        const float half = emitter.SizeOf(particle) / 2;
        const Color color = emitter.ColorOf(particle) * tint;
        // A streak never reaches back beyond the place where it began.
        const Vec3 trail = space.rotation * particle.velocity * std::min(emitter.streakSeconds, particle.age);
        // The center is measured from the eye, so it doubles as the line of sight and the streak
        // turns its flat side to the viewer. A particle at rest, or one flying straight along that
        // line, has no such side and becomes a plain quad.
        const Vec3 side = Normalized(Cross(trail, center));
        if (side != Vec3{}) {
            // The particle is the head of its streak, so the quad's middle lies half a trail
            // behind it. Both ends reach out by half the size: a trail of 2 seen squarely with
            // half = 0.1 gives a quad 2.2 long.
            packed_.AppendQuad(center - trail / 2.0f, side * half,
                               trail / 2.0f + Cross(Normalized(center), side) * half, color);
        } else {
            const float cosine = std::cos(Radians(particle.angle)) * half;
            const float sine = std::sin(Radians(particle.angle)) * half;
            packed_.AppendQuad(center, right * cosine + up * sine, up * cosine - right * sine, color);
        }
    }
    Material material = emitter.material;
    // The daylight is already in the vertex colours, and lighting them again would count it twice.
    material.lit = false;
    material.twoSided = true;
    Close(std::move(material));
}

void SpriteStream::AddModel(const Model& model, bool shadowed) {
    Pose pose = model.object().pose();
    pose.position -= view_->eye;
    // Only the colour moves into the vertices, and Close whitens the material in return. The
    // texture offset stays in the material, so none is passed here.
    packed_.Append(*model.mesh(), pose, model.material.color, {});
    Close(model.material, shadowed);
}

void SpriteStream::AddBlobShadow(const SkinnedModel& character) {
    const Vec3 middle = character.bounds().center();
    const Vec3 ground{middle.x, character.object().position().y + kBlobLift, middle.z};
    const float radius = character.blobShadowRadius * character.object().scale().x * 1.3f;
    packed_.AppendQuad(ground - view_->eye, kRight * radius, kForward * radius, kBlobColor);
    Close({.texture = SoftDot(), .blend = Blend::Alpha, .lit = false, .decal = true});
}

void SpriteStream::Upload() {
    if (closed_ > 0) mesh_.Upload(packed_, GL_STREAM_DRAW);
}

void SpriteStream::Close(Material material, bool shadowed) {
    material.color = kWhite;
    // With closed_ at 12 and 18 indices packed, the range starts at 12 and counts 6.
    const IndexRange range{closed_, packed_.indexCount() - closed_};
    closed_ = packed_.indexCount();

    Surface* last = surfaces_->empty() ? nullptr : &surfaces_->back();
    // Only the last surface may grow: its indices end where the new ones begin, and the drawing
    // order stays as it was.
    if (last && last->mesh == &mesh_ && *last->material == material) {
        last->range.count += range.count;
        last->shadowed |= shadowed;
        return;
    }
    // A deque does not move its elements when it grows at the end, so these pointers hold. The eye
    // as position cancels out when the painter subtracts it.
    surfaces_->push_back({.mesh = &mesh_,
                          .range = range,
                          .material = &materials_.emplace_back(std::move(material)),
                          .pose = {view_->eye},
                          .shadowed = shadowed});
}

}  // namespace bw::gl
