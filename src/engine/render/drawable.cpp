/*
 * Enters a drawable in the Stage's list while it is enabled, and tells its object when it comes
 * into view or leaves it.
 */
#include "engine/render/drawable.h"

#include "engine/render/stage.h"
#include "engine/scene/world.h"

namespace bw {

Drawable::Drawable(Kind kind, Material look) : material(std::move(look)), kind_(kind) {
    SetStepOrder(kEngineStepOrder);
}

void Drawable::OnEnabled() {
    Use<Stage>().Add(*this);
}

void Drawable::OnDisabled() {
    Use<Stage>().Remove(*this);
    SetVisible(false);
}

void Drawable::SetVisible(bool visible) {
    // Listeners hear of changes only.
    if (std::exchange(visible_, visible) == visible) return;
    object().Notify([&](Component& listener) { visible ? listener.OnEnterView() : listener.OnLeaveView(); });
}

}  // namespace bw
