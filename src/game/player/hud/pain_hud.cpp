/*
 * Turns its object toward a target at a limited rate and paints its parts black for one second on
 * the first frame that has a target.
 */
#include "game/player/hud/pain_hud.h"

#include "engine/render/drawable.h"
#include "engine/scene/clock.h"

namespace bw {
namespace {

constexpr float kFlashSeconds = 1;

}  // namespace

void PainHud::OnStart() {
    Instance = this;
    Paint(kClear);
}

void PainHud::OnFrame() {
    if (!targetTransform) return;
    const Vec3 toTarget = targetTransform->position() - object().position();
    object().SetRotation(
        LookAlong(TurnToward(object().forward(), toTarget, Degrees(speed) * Clock::FrameTime())));
    // Later frames stop here. The flag stays true while no target is set, so the flash waits for
    // one.
    if (!std::exchange(OnlyOnce, false)) return;
    Visible();
    Schedule(&PainHud::InVisible, kFlashSeconds);
}

void PainHud::InVisible() {
    if (!OnlyOnce) Paint(kClear);
}

void PainHud::Paint(Color color) {
    for (const Ref<Object>& part : Child) part->Get<Drawable>()->material.color = color;
}

}  // namespace bw
