/*
 * Passes one pointer's events to the receivers found when it went down. The list is gathered once,
 * in Begin, and kept until End, so a receiver that goes live midway hears nothing of this press.
 * Continue turns a frame's movement into OnPointerMove, or ends the press early.
 */
#include "engine/ui/press.h"

#include "engine/ui/detail/element.h"

namespace bw {
namespace {

bool StillAnswers(Ref<Object> target) {
    const std::optional<Element> element = target ? Element::Of(*target) : std::nullopt;
    return element && element->shown && element->usable && element->blocksPresses;
}

}  // namespace

void Press::Begin(Ref<Object> target, const PointerEvent& event) {
    End(event);
    target_ = target;
    receivers_ = ReceiversOf(target);
    Deliver(receivers_, &PointerReceiver::OnPointerDown, event);
}

void Press::Continue(const PointerEvent& event) {
    if (!StillAnswers(target_)) {
        End(event);
    } else if (event.delta != Vec2{}) {
        Deliver(receivers_, &PointerReceiver::OnPointerMove, event);
    }
}

void Press::Tap(const PointerEvent& event) const {
    Deliver(receivers_, &PointerReceiver::OnTap, event);
}

void Press::End(const PointerEvent& event) {
    // Both members are cleared before the hooks run, so a hook that calls End or Begin on this
    // press finds an empty list, and nobody is told of the end twice.
    target_ = nullptr;
    Deliver(std::exchange(receivers_, {}), &PointerReceiver::OnPointerUp, event);
}

std::vector<Ref<PointerReceiver>> ReceiversOf(Ref<Object> object) {
    if (!object) return {};
    std::vector<Ref<PointerReceiver>> receivers = object->GetAll<PointerReceiver>();
    std::erase_if(receivers, [](const Ref<PointerReceiver>& receiver) { return !receiver->live(); });
    return receivers;
}

void Deliver(const std::vector<Ref<PointerReceiver>>& receivers,
             void (PointerReceiver::*hook)(const PointerEvent&), const PointerEvent& event) {
    for (const Ref<PointerReceiver>& link : receivers) {
        if (PointerReceiver* receiver = link.get()) Guarded(*receiver, [&] { (receiver->*hook)(event); });
    }
}

}  // namespace bw
