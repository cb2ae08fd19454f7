/*
 * Turns the stage's cameras and a 2D overlay into a frame, in the window or offscreen. DrawFrame
 * prepares the scene, picks the cameras whose picture will last, draws their views, and lays the
 * lens covers and then the overlay on top. Samples, effects or a differing render size send the
 * views through intermediate targets, which the backend keeps between frames for reuse.
 */
#include "engine/render/renderer.h"

#include "engine/platform/display.h"
#include "engine/render/gl/effects_pass.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/lens_covers.h"
#include "engine/render/gl/scene_pass.h"
#include "engine/scene/world.h"

namespace bw {
namespace {

// A render target cannot have a side of zero, so an empty size becomes 1 x 1.
IVec2 AtLeastOnePixel(IVec2 size) {
    return glm::max(size, IVec2{1});
}

/// In drawing order, without those whose picture a later one would wipe out.
std::vector<const Camera*> CamerasToDraw(const Stage& stage) {
    std::vector<const Camera*> cameras(stage.cameras.begin(), stage.cameras.end());
    std::ranges::stable_sort(cameras, {}, &Camera::drawOrder);
    // Searching from the back finds the last camera that paints its own background. If only the
    // second of three does, the first is dropped.
    const auto wiper = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
        return camera->background != Camera::Background::Keep;
    });
    // The reverse iterator's base() points one past the camera found, so prev keeps that camera in
    // the list.
    if (wiper != cameras.rend()) cameras.erase(cameras.begin(), std::prev(wiper.base()));
    return cameras;
}

/// The strongest of each effect.
CameraEffects CombinedEffects(const std::vector<const Camera*>& cameras) {
    CameraEffects all;
    for (const Camera* camera : cameras) {
        const CameraEffects& own = camera->effects;
        all.bloom = std::max(all.bloom, own.bloom);
        all.scope |= own.scope;
        // Taken whole, so that the strength and the rest of a ripple come from one camera.
        if (own.ripple.strength > all.ripple.strength) all.ripple = own.ripple;
        if (own.cover.a > all.cover.a) all.cover = own.cover;
    }
    return all;
}

void ClearToBlack(const gl::Canvas& canvas) {
    canvas.Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

class Renderer::Backend {
public:
    // Declared before the passes that are built from it, so it is made first and destroyed after
    // them.
    gl::Device device;
    std::optional<gl::RenderTarget> capture;

    void DrawFrame(const DrawList& overlay, const gl::Canvas& screen) {
        device.BeginFrame();
        const Stage& stage = Use<Stage>();
        scene_.Prepare(stage);
        const std::vector<const Camera*> cameras = CamerasToDraw(stage);
        const CameraEffects effects = CombinedEffects(cameras);
        // DrawViews asks for the front camera, so an empty list must not reach it.
        if (cameras.empty()) {
            ClearToBlack(screen);
        } else {
            DrawPicture(stage, cameras, effects, screen);
        }

        DrawList covers;
        gl::PaintLensCovers(effects, screen.size, covers);
        flat_.Draw(covers, screen);
        flat_.Draw(overlay, screen);
        device.EndFrame();
    }

private:
    /// Goes straight to the screen when it can: every step between is a pass over all the pixels.
    void DrawPicture(const Stage& stage, const std::vector<const Camera*>& cameras,
                     const CameraEffects& effects, const gl::Canvas& screen) {
        const IVec2 size = AtLeastOnePixel(Display::RenderSize());
        const int samples = device.quality.samples;
        const bool hasEffects = gl::EffectsPass::IsNeededFor(effects);
        if (samples == 0) sampled_.reset();
        if (samples == 0 && !hasEffects && size == screen.size) return DrawViews(stage, cameras, screen);

        const auto& picture = gl::RenderTarget::Ensure(picture_, {size, samples == 0});
        if (samples > 0) {
            const gl::Canvas sampled = gl::RenderTarget::Ensure(sampled_, {size, true, samples}).canvas();
            DrawViews(stage, cameras, sampled);
            // This copy resolves the samples. OpenGL ES 3.0 cannot scale in the same step, so both
            // targets share one size and any scaling waits for the step after.
            sampled.CopyTo(picture.canvas());
        } else {
            DrawViews(stage, cameras, picture.canvas());
        }

        if (!hasEffects) return picture.canvas().CopyTo(screen);
        if (!effects_) effects_.emplace(device);
        effects_->Draw(picture, effects, screen);
    }

    void DrawViews(const Stage& stage, const std::vector<const Camera*>& cameras, const gl::Canvas& canvas) {
        // After CamerasToDraw, a first camera with Keep means that none of them clears, so old
        // pixels would show through.
        if (cameras.front()->background == Camera::Background::Keep) ClearToBlack(canvas);
        for (const Camera* camera : cameras) scene_.Draw(*camera, stage, canvas);
    }

    gl::ScenePass scene_{device};
    gl::FlatPass flat_{device};
    std::optional<gl::EffectsPass> effects_;
    std::optional<gl::RenderTarget> sampled_;
    std::optional<gl::RenderTarget> picture_;
};

Renderer::Renderer() : backend_(std::make_unique<Backend>()) {}

// Defined here because the header knows Backend only by name, and unique_ptr needs the whole type
// to delete it.
Renderer::~Renderer() = default;

bool Renderer::CanDraw(IVec2 size) {
    try {
        // Building the target is the test: a refusal arrives as an exception, and a success is
        // freed again on return.
        const gl::RenderTarget heaviest({.size = size, .samples = Quality::MostSamples()});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void Renderer::Draw(const DrawList& overlay) {
    backend_->DrawFrame(overlay, {0, AtLeastOnePixel(Display::Size())});
}

Bitmap Renderer::Capture(const DrawList& overlay) {
    const gl::Canvas canvas =
        gl::RenderTarget::Ensure(backend_->capture, {AtLeastOnePixel(Display::Size()), true}).canvas();
    backend_->DrawFrame(overlay, canvas);
    return canvas.Read();
}

const FrameStats& Renderer::stats() const {
    return backend_->device.stats;
}

}  // namespace bw
