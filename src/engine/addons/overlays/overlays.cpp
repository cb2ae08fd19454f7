/*
 * Holds the effects for a chosen camera in one service: the free functions leave requests or start
 * runs there, and its step at the end of the frame applies the scope and moves the ripple and the
 * cover on. A run keeps the camera it began on, so a later SetCamera does not move it. Starting an
 * effect again first clears what the earlier run left on its camera.
 */
#include "engine/addons/overlays/overlays.h"

#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace bw::Overlays {
namespace {

constexpr float kRippleReach = 1.1f;
constexpr float kRippleStrength = 0.045f;

/// An effect that lasts a while on one camera.
struct Run {
    Ref<Camera> camera;
    float seconds = 0;
    float elapsed = 0;

    /// Hands `show` the camera's effects and the progress; the last time with exactly 1.
    void Advance(auto&& show) {
        if (!camera) return;
        elapsed += Clock::RealFrameTime();
        const bool over = elapsed >= seconds;
        // A run of 0 seconds is already over at its first step, so nothing is divided by zero.
        show(camera->effects, over ? 1 : elapsed / seconds);
        if (over) camera = nullptr;
    }
};

class OverlayPlayer final : public Service {
public:
    Ref<Camera> chosen;
    Ref<Camera> scopeWanted;
    Run shockwave;
    Run fade;

    Ref<Camera> Target() const { return chosen ? chosen : Camera::Main(); }

private:
    void FinishFrame() override {
        // Off comes before on, so a camera that is wanted again keeps its scope. The exchange
        // empties the wish, which is why it must be renewed in every frame.
        if (scopeShown_) scopeShown_->effects.scope = false;
        scopeShown_ = std::exchange(scopeWanted, nullptr);
        if (scopeShown_) scopeShown_->effects.scope = true;

        shockwave.Advance([](CameraEffects& effects, float progress) {
            effects.ripple.radius = kRippleReach * progress;
            effects.ripple.strength = kRippleStrength * (1 - progress);
        });
        fade.Advance([](CameraEffects& effects, float progress) {
            // Progress 0.25 hands Smooth 0.5, the middle hands it 1, and the end hands it 0.
            effects.cover.a = Smooth(1 - std::abs(2 * progress - 1));
        });
    }

    Ref<Camera> scopeShown_;
};

}  // namespace

void SetCamera(Ref<Camera> camera) {
    Use<OverlayPlayer>().chosen = camera;
}

void ShowScope() {
    auto& player = Use<OverlayPlayer>();
    player.scopeWanted = player.Target();
}

void Shockwave(Vec2 viewportPoint, float seconds) {
    auto& player = Use<OverlayPlayer>();
    if (player.shockwave.camera) player.shockwave.camera->effects.ripple = {};
    player.shockwave = {player.Target(), seconds};
    if (player.shockwave.camera) player.shockwave.camera->effects.ripple = {.center = viewportPoint};
}

void FadeInAndOut(Color color, float seconds) {
    auto& player = Use<OverlayPlayer>();
    if (player.fade.camera) player.fade.camera->effects.cover = kClear;
    player.fade = {player.Target(), seconds};
    if (player.fade.camera) player.fade.camera->effects.cover = color.WithAlpha(0);
}

}  // namespace bw::Overlays
