/*
 * Keeps the enabled viewpoints in the order in which they were enabled and films from the last.
 * When that one is disabled, the one before it takes over again.
 */
#include "engine/addons/camera_rig/viewpoint.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace bw {
namespace {

struct LiveViewpoints final : Service {
    std::vector<Ref<Viewpoint>> inOrder;
};

}  // namespace

Ref<Viewpoint> Viewpoint::Current() {
    const std::vector<Ref<Viewpoint>>& live = Use<LiveViewpoints>().inOrder;
    return live.empty() ? nullptr : live.back();
}

void Viewpoint::OnEnabled() {
    Use<LiveViewpoints>().inOrder.emplace_back(this);
}

void Viewpoint::OnDisabled() {
    std::erase(Use<LiveViewpoints>().inOrder, Ref<Viewpoint>(this));
}

void ViewDirector::OnLateFrame() {
    const Ref<Viewpoint> view = Viewpoint::Current();
    if (!view) return;
    object().Place(view->object().position(), view->object().rotation());
    // Has to follow Place, which sets the position to look from and would overwrite the rotation.
    if (view->subject) object().Face(view->subject->position());
    Get<Camera>()->fieldOfView = view->fieldOfView;
}

}  // namespace bw
