#include "game/player/hud/pain_direction_indicator.h"

namespace bw {
namespace {

constexpr float kShownSeconds = 2;

}  // namespace

void PainDirectionIndicator::PointArrow(Ref<Object> attacker) {
    arrow->SetActive(true);
    Target = attacker;
    DeactiveArrow();
}

void PainDirectionIndicator::DeactiveArrow() {
    Schedule(&PainDirectionIndicator::deactiveArrow, kShownSeconds);
}

void PainDirectionIndicator::OnFrame() {
    if (!Target || !Player) return;
    const Vec3 attacker = Player->PointToLocal(Target->position());
    // Seen from behind, the roll runs clockwise; the drawing points down.
    arrow->SetLocalEuler({0, 180, Degrees(std::atan2(attacker.x, attacker.z)) + 180});
}

}  // namespace bw
