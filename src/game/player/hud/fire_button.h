#pragma once

#include "engine/ui/pointer.h"

namespace bw {

class FireButton final : public PointerReceiver {
public:
    /// The button is held, and was pressed while the player stood on the ground.
    static inline bool Fire = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerStay();
};

}  // namespace bw
