#pragma once

#include "engine/ui/control.h"
#include "engine/ui/handlers.h"

namespace bw {

/// A switch that a tap flips.
class Toggle final : public Control {
public:
    Ref<Object> onMark;   ///< Shown while on; optional.
    Ref<Object> offMark;  ///< Shown while off; optional.
    Handlers<bool> changed;

    bool on() const { return on_; }
    /// Runs `changed` when this changes the state.
    void SetOn(bool on);
    void SetOnQuietly(bool on);

private:
    void OnCreate() override { SetOnQuietly(on_); }
    void OnTap(const PointerEvent& /*event*/) override { SetOn(!on_); }

    bool on_ = false;
};

}  // namespace bw
