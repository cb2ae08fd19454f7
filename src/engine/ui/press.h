#pragma once

#include <vector>

#include "engine/ui/pointer.h"

namespace bw {

/// One pointer's hold on the receivers of an object. Each that was told of the press is told of its end.
class Press {
public:
    Ref<Object> target() const { return target_; }

    /// Ends the press before, if there is one. Pressing none does nothing more.
    void Begin(Ref<Object> target, const PointerEvent& event);
    /// Call it every frame: it reports movement, and ends the press once the target is hidden or disarmed.
    void Continue(const PointerEvent& event);
    void Tap(const PointerEvent& event) const;
    void End(const PointerEvent& event);

private:
    Ref<Object> target_;
    std::vector<Ref<PointerReceiver>> receivers_;
};

/// The live receivers of an object, or of none.
std::vector<Ref<PointerReceiver>> ReceiversOf(Ref<Object> object);
/// Calls a hook, guarded, on each receiver that still exists.
void Deliver(const std::vector<Ref<PointerReceiver>>& receivers,
             void (PointerReceiver::*hook)(const PointerEvent&), const PointerEvent& event);

}  // namespace bw
