/*
 * Turns surfaces into draw calls. Surface::Of describes a drawable or a batch selection; Begin
 * then fixes the output, eye, fog and scene block for the Paint calls that follow. Paint derives a
 * shader variant, compiles it on first use and keeps it, sets the uniforms and raster state, and
 * draws. Vertices reach the shader measured from the eye, so the matrices in the scene block must
 * expect that too.
 */
#include "engine/render/gl/surface_painter.h"

#include "engine/render/gl/static_batch.h"
#include "engine/render/skinned_model.h"

namespace bw::gl {
namespace {

Mat4 MatrixFrom(Vec3 eye, Pose pose) {
    // Subtracting before the matrix is built keeps its numbers small near the viewer, where float
    // rounding would show most.
    pose.position -= eye;
    return pose.ToMatrix();
}

}  // namespace

Surface Surface::Of(const Drawable& drawable, Device& device) {
    const auto* skin = drawable.kind() == Drawable::Kind::SkinnedModel
                           ? static_cast<const SkinnedModel*>(&drawable)
                           : nullptr;
    const GpuMesh& mesh = device.Upload(skin ? skin->mesh : static_cast<const Model&>(drawable).mesh());
    // A skinned model whose mesh has no influences is drawn with its object's pose, like a plain
    // model.
    return {&mesh, mesh.all(), &drawable.material, drawable.object().pose(),
            mesh.influences() > 0 ? skin : nullptr};
}

Surface Surface::Of(const StaticBatch& batch, const GpuMesh& selection) {
    // Turns and scales are baked into the merged vertices, which leaves only the origin to add.
    return {&selection, selection.all(), &batch.material, {batch.origin()}, nullptr, batch.stacked};
}

void SurfacePainter::Begin(Output output, const SceneUniforms& scene, Vec3 eye, Color fog) {
    output_ = output;
    eye_ = eye;
    fog_ = fog;
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, sceneBuffer_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof scene, &scene, GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

void SurfacePainter::Paint(const Surface& surface) {
    // An emitter without particles still yields a surface, with an empty range.
    if (surface.range.count == 0) return;
    const Material& material = *surface.material;
    const SurfaceVariant variant = VariantFor(surface);
    std::unique_ptr<Program>& program = programs_[variant];
    if (!program) program = CompileSurfaceShader(variant);
    program->Use();

    if (surface.skin) {
        SetBones(*program, *surface.skin);
    } else {
        program->Set("uModel", MatrixFrom(eye_, surface.pose));
        // Normals need the inverse of the scale, but uModel applies the scale itself. Dividing by
        // it twice beforehand makes up for that: for a scale of 2, 1/4 * 2 = 1/2.
        program->Set("uNormalScale", surface.pose.Unscale(surface.pose.Unscale(Vec3{1})));
    }
    program->Set("uColor", Rgba(material.color));
    program->Set("uUvOffset", material.uvOffset);
    // Added light fades in the fog; it must not add the fog's colour a second time.
    program->Set("uFog", Vec4{Rgb(material.blend == Blend::Additive ? kBlack : fog_), material.fogged});
    if (variant.texturing == SurfaceVariant::Texturing::Single) device_.Bind(material.texture);

    SetRasterState(surface);
    device_.Draw(*surface.mesh, surface.range);
}

SurfaceVariant SurfacePainter::VariantFor(const Surface& surface) const {
    using enum SurfaceVariant::Texturing;
    const Material& material = *surface.material;
    SurfaceVariant variant{.texturing = surface.stacked    ? Stacked
                                        : material.texture ? Single
                                                           : None,
                           .influences = surface.skin ? surface.mesh->influences() : 0,
                           .cutout = material.blend == Blend::Cutout};
    if (output_ == Output::Depth) {
        variant.depthOnly = true;
        // Depth needs no texture except to find the holes of a cutout. Dropping it lets
        // differently textured surfaces share a program.
        if (!variant.cutout) variant.texturing = None;
    } else {
        variant.lit = material.lit;
        // The shadow code of the shader builds on values that exist only when it is lit.
        variant.shadowed = material.lit && surface.shadowed;
        variant.seeThrough = material.seeThrough();
    }
    return variant;
}

void SurfacePainter::SetRasterState(const Surface& surface) const {
    const Material& material = *surface.material;
    const Vec3 scale = surface.pose.scale;
    // Front faces wind clockwise, and an odd number of negative scales mirrors them. (-1, 1, 1)
    // flips the order, while (-1, -1, 1) is only a half turn.
    glFrontFace(scale.x * scale.y * scale.z < 0 ? GL_CCW : GL_CW);
    Switch(GL_CULL_FACE, !material.twoSided);

    // See-through surfaces are hidden by nearer solid ones but write no depth, so they do not cut
    // off what is drawn after them.
    glDepthMask(!material.seeThrough());
    Switch(GL_BLEND, material.seeThrough());
    // The last two factors leave the alpha of the target as it is.
    glBlendFuncSeparate(GL_SRC_ALPHA, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA,
                        GL_ZERO, GL_ONE);

    // Casters are pushed away from the sun, or they would shade themselves in stripes.
    const float push = output_ == Output::Depth ? 1.5f : material.decal ? -1.5f : 0;
    Switch(GL_POLYGON_OFFSET_FILL, push != 0);
    glPolygonOffset(push, push * 2);
}

void SurfacePainter::SetBones(Program& program, const SkinnedModel& skin) const {
    std::array<Vec4, size_t{kMaxSkinBones} * 3> rows;
    // Bones beyond the shortest of the three limits are not sent.
    const size_t count = std::min({skin.bones.size(), skin.inverseBindPoses.size(), size_t{kMaxSkinBones}});
    for (size_t i = 0; i < count; ++i) {
        // An empty bone slot follows the object itself.
        const Object& bone = skin.bones[i] ? *skin.bones[i] : skin.object();
        // GLM stores columns, so the transposed matrix yields rows. The fourth is 0, 0, 0, 1 for
        // such a transform and is left out; bone 2 fills entries 6 to 8.
        const Mat4 matrix = glm::transpose(MatrixFrom(eye_, bone.pose()) * skin.inverseBindPoses[i]);
        for (int row = 0; row < 3; ++row) rows[i * 3 + row] = matrix[row];
    }
    if (count > 0) program.Set("uBones", std::span<const Vec4>(rows.data(), count * 3));
}

}  // namespace bw::gl
