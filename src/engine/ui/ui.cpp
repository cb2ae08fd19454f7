/*
 * Paints the world's canvases and answers which object lies under a point. Paint and HitAt walk
 * the same canvases in the same order, so the last match that HitAt finds is the topmost.
 * ReceiverAt climbs from that hit to an object with a live receiver. ScreenRect, Shown and their
 * like look up the Element of the object they are given.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/detail/atlas.h"
#include "engine/ui/detail/element.h"
#include "engine/ui/detail/pointer_router.h"
#include "engine/ui/graphic.h"
#include "engine/ui/surface.h"

namespace bw::Ui {
namespace {

constexpr float kFaintestShown = 0.004f;

bool IsShown(const Element& element) {
    return element.shown && element.tint.a >= kFaintestShown;
}

bool StopsTouch(const Element& element, Vec2 position) {
    // The clip is tested on the screen and the rectangle in the element's own units, so a turned
    // element is hit within its turned shape. Colour is not asked: a transparent graphic still
    // stops a touch.
    if (!element.clip.Contains(position) || !element.rect().Contains(element.FromScreen(position)))
        return false;
    return std::ranges::any_of(element.object->GetAll<Graphic>(), [](const Ref<Graphic>& graphic) {
        return graphic->live() && graphic->takesPresses;
    });
}

bool HasReceiver(const Object& object) {
    return std::ranges::any_of(object.GetAll<PointerReceiver>(),
                               [](const Ref<PointerReceiver>& receiver) { return receiver->live(); });
}

}  // namespace

void Paint(DrawList& list) {
    Use<Atlas>().BeginFrame();
    for (const Element& root : ShownCanvases()) {
        root.Visit([&](const Element& element) {
            if (!IsShown(element)) return false;
            for (const Ref<Graphic>& graphic : element.object->GetAll<Graphic>()) {
                if (!graphic->live() || graphic->color.a <= 0) continue;
                // A new Surface for each graphic keeps one graphic's cuts from the next.
                Surface surface(element, list);
                Guarded(*graphic, [&] { graphic->Draw(surface); });
            }
            return true;
        });
    }
}

Ref<Object> HitAt(Vec2 position) {
    const Object* topmost = nullptr;
    for (const Element& root : ShownCanvases()) {
        root.Visit([&](const Element& element) {
            if (element.blocksPresses && StopsTouch(element, position)) topmost = element.object;
            return element.blocksPresses;
        });
    }
    return const_cast<Object*>(topmost);
}

Ref<Object> ReceiverAt(Vec2 position) {
    const Ref<Object> hit = HitAt(position);
    // A disarmed hit takes the touch and answers nothing; the search does not go on to its
    // ancestors.
    if (!hit || !Element::Of(*hit)->usable) return nullptr;
    Ref<Object> receiver = hit;
    while (receiver && !HasReceiver(*receiver)) receiver = receiver->parent();
    return receiver;
}

bool PointerOverInterface() {
    return std::ranges::any_of(Use<PointerRouter>().Positions(), [](Vec2 at) { return bool(HitAt(at)); });
}

std::optional<Rect> ScreenRect(const Object& element) {
    const std::optional<Element> found = Element::Of(element);
    return found ? std::optional(found->ScreenBox()) : std::nullopt;
}

Vec2 ToElement(const Object& element, Vec2 position) {
    const std::optional<Element> found = Element::Of(element);
    // Under no canvas this gives zero, the same as the centre.
    return found ? found->FromScreen(position) : Vec2{};
}

Vec2 SizeOf(const Object& element) {
    const std::optional<Element> found = Element::Of(element);
    return found ? found->size : Vec2{};
}

bool Shown(const Object& element) {
    const std::optional<Element> found = Element::Of(element);
    return found && IsShown(*found);
}

bool Usable(const Object& element) {
    const std::optional<Element> found = Element::Of(element);
    return found && IsShown(*found) && found->usable && found->blocksPresses;
}

bool Reachable(const Object& element) {
    // Usable comes first, as it ensures that there is an Element to read. An object without a live
    // receiver of its own is not reachable, since ReceiverAt then gives an ancestor or none.
    return Usable(element) && ReceiverAt(Element::Of(element)->center).get() == &element;
}

}  // namespace bw::Ui
