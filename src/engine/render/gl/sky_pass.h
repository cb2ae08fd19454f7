#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"
#include "engine/render/view.h"

namespace bw::gl {

/// Fills what the opaque surfaces left with a dome: gradient, sun, clouds and stars.
class SkyPass {
public:
    explicit SkyPass(Device& device);

    void Draw(const View& view, const Atmosphere& atmosphere);

private:
    void SetSharedUniforms(Program& program, const View& view, const Atmosphere& atmosphere) const;

    Device& device_;
    MeshPtr dome_;
    TexturePtr clouds_;
    Program domeProgram_;
    std::optional<Program> starProgram_;
    VertexArray noAttributes_;
};

}  // namespace bw::gl
