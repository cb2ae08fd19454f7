#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"

namespace bw::gl {

/// The effects that must read the finished picture: bloom and the ripple.
class EffectsPass {
public:
    explicit EffectsPass(Device& device);

    static bool IsNeededFor(const CameraEffects& effects) {
        return effects.bloom > 0 || effects.ripple.strength != 0;
    }

    /// Stretches `picture` over `canvas`, with the effects.
    void Draw(const RenderTarget& picture, const CameraEffects& effects, const Canvas& canvas);

private:
    /// The bright parts of the picture, small and blurred.
    GLuint MakeGlow(const RenderTarget& picture);
    void Fill(const Canvas& canvas, GLuint source);

    Device& device_;
    Program brightProgram_;
    Program blurProgram_;
    Program finishProgram_;
    std::optional<RenderTarget> glow_;
    std::optional<RenderTarget> halfBlurred_;
    VertexArray noAttributes_;
};

}  // namespace bw::gl
