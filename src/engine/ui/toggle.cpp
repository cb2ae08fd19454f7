/*
 * Shows the mark for the current state, then, in SetOn, runs the handlers if the state changed.
 */
#include "engine/ui/toggle.h"

namespace bw {

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    SetOnQuietly(on);
    changed.Run(*this, on);
}

void Toggle::SetOnQuietly(bool on) {
    on_ = on;
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

}  // namespace bw
