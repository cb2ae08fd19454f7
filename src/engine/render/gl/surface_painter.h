#pragma once

#include <map>

#include "engine/render/gl/device.h"
#include "engine/render/gl/surface_shader.h"

namespace bw {
class Drawable;
class SkinnedModel;
struct Material;
}  // namespace bw

namespace bw::gl {

class StaticBatch;

/// One draw call.
struct Surface {
    /// Of a Model or a SkinnedModel.
    static Surface Of(const Drawable& drawable, Device& device);
    /// `selection` is what StaticBatch::Select returned.
    static Surface Of(const StaticBatch& batch, const GpuMesh& selection);

    const GpuMesh* mesh = nullptr;
    IndexRange range;
    const Material* material = nullptr;
    Pose pose;
    const SkinnedModel* skin = nullptr;  ///< Its bones stand in for the pose.
    bool stacked = false;
    bool shadowed = false;  ///< It lies within the shadow map.
};

/// Draws surfaces with the right shader and state.
class SurfacePainter {
public:
    enum class Output { Color, Depth };

    explicit SurfacePainter(Device& device) : device_(device) {}

    /// Sets what holds for the surfaces that follow.
    void Begin(Output output, const SceneUniforms& scene, Vec3 eye, Color fog = kBlack);
    void Paint(const Surface& surface);

private:
    SurfaceVariant VariantFor(const Surface& surface) const;
    void SetRasterState(const Surface& surface) const;
    void SetBones(Program& program, const SkinnedModel& skin) const;

    Device& device_;
    std::map<SurfaceVariant, std::unique_ptr<Program>> programs_;
    Buffer sceneBuffer_;
    Output output_ = Output::Color;
    Vec3 eye_;
    Color fog_;
};

}  // namespace bw::gl
