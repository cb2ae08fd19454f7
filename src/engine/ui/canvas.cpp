/*
 * Fits canvas units to the screen and enrols a new canvas.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/display.h"
#include "engine/ui/detail/pointer_router.h"
#include "engine/ui/roster.h"

namespace bw {

float Canvas::scale() const {
    // Clamping to 1 keeps an empty window from giving scale 0.
    const Vec2 fit = Vec2(glm::max(Display::Size(), 1)) / referenceSize;
    return std::min(fit.x, fit.y);
}

void Canvas::OnCreate() {
    Roster<Canvas>::Join(*this);
    Use<PointerRouter>();
}

}  // namespace bw
