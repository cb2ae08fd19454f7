/*
 * Works out where interface objects stand on the screen, from a canvas root downwards. The root
 * sets the axes, clip and flags; a child copies its parent's element, derives its own place from
 * its placement and pose, and then lets its components narrow the rest. Asking for a single object
 * climbs to the nearest canvas and builds the chain on the way back.
 */
#include "engine/ui/detail/element.h"

#include <algorithm>

#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/placement.h"
#include "engine/ui/roster.h"

namespace bw {
namespace {

/// Makes a pinned canvas a point at its object's place in the picture.
void Pin(Element& element, const Canvas& canvas) {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 point = camera ? camera->ToScreen(canvas.object().position()) : Vec3{};
    // Without a main camera the point is zero, so the canvas is hidden.
    element.shown &= point.z > 0 && point.z <= canvas.pinnedWithin;
    element.center = Vec2(point);
    element.size = {};
}

}  // namespace

Element Element::Of(const Canvas& canvas) {
    const Vec2 screen = Display::Size();
    const float scale = canvas.scale();
    Element root;
    root.object = &canvas.object();
    root.size = screen / scale;
    root.center = screen * 0.5f;
    root.xAxis = {scale, 0};
    root.yAxis = {0, scale};
    root.clip = {{}, screen};
    root.canvasScale = scale;
    root.shown = canvas.live();
    root.blocksPresses = canvas.receivesPointer;
    if (canvas.pinnedWithin > 0) Pin(root, canvas);
    root.ApplyComponents();
    return root;
}

std::optional<Element> Element::Of(const Object& object) {
    // The climb stops at the first canvas, so nothing above a nested one affects it.
    if (const Ref<Canvas> canvas = object.Get<Canvas>()) return Of(*canvas);
    if (!object.parent()) return std::nullopt;
    const std::optional<Element> parent = Of(*object.parent());
    return parent ? std::optional(parent->Child(object)) : std::nullopt;
}

Element Element::Child(const Object& child) const {
    const Ref<Placement> placement = child.Get<Placement>();
    const Spot spot = placement ? Spot(*placement) : Spot::Fill();
    const Pose& pose = child.localPose();
    // A share of the parent from its lower left: anchor (0, 1) in a parent of 1280 by 720 lies at
    // (-640, 360) from its centre.
    const Vec2 anchor = spot.anchors.min + spot.anchors.size() * spot.pivot;
    const Vec2 pivot = ToScreen((anchor - 0.5f) * size + spot.offset + Vec2(pose.position));
    // Only x and y of the turned axes are used below, so a turn of 60 degrees about the vertical
    // halves the width.
    const Vec3 right = pose.rotation * kRight * pose.scale.x;
    const Vec3 up = pose.rotation * kUp * pose.scale.y;

    Element element = *this;
    element.object = &child;
    element.size = glm::max(spot.anchors.size() * size + spot.size, 0.0f);
    element.xAxis = xAxis * right.x + yAxis * right.y;
    element.yAxis = xAxis * up.x + yAxis * up.y;
    // The centre stands in for the pivot first, because ToScreen measures from it. The next line
    // then moves it to the true centre, which needs the size and axes set above.
    element.center = pivot;
    element.center = element.ToScreen((0.5f - spot.pivot) * element.size);
    element.shown &= child.active();
    // This comes last because a mask reads the finished box.
    element.ApplyComponents();
    return element;
}

Vec2 Element::FromScreen(Vec2 position) const {
    const glm::mat2 axes{xAxis, yAxis};
    return glm::determinant(axes) == 0 ? Vec2{kInfinity} : glm::inverse(axes) * (position - center);
}

Rect Element::ScreenBox() const {
    // The upright box around a turned element: a square of 100 pixels turned by 45 degrees reaches
    // about 70.7 each way.
    const Vec2 reach = (glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y) * 0.5f;
    return {center - reach, center + reach};
}

bool Element::Includes(const Object& child) {
    return child.active() && !child.Get<Canvas>();
}

void Element::ApplyComponents() {
    if (const Ref<UiGroup> group = object->Get<UiGroup>(); group && group->enabled()) {
        tint.a *= group->alpha();
        usable &= group->usable;
        blocksPresses &= group->blocksPresses;
    }
    if (const Ref<Control> control = object->Get<Control>(); control && control->enabled()) {
        tint = tint * control->tint();
        usable &= control->usable;
    }
    if (const Ref<ClipMask> mask = object->Get<ClipMask>(); mask && mask->enabled()) {
        const Rect box = ScreenBox();
        clip = {glm::max(clip.min, box.min), glm::min(clip.max, box.max)};
    }
}

std::vector<Element> ShownCanvases() {
    std::vector<Ref<Canvas>> canvases = Roster<Canvas>::Live();
    // Canvases of equal order keep their order in the roster.
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    std::vector<Element> roots;
    for (const Ref<Canvas>& canvas : canvases) {
        if (const Element root = Element::Of(*canvas); root.shown) roots.push_back(root);
    }
    return roots;
}

}  // namespace bw
