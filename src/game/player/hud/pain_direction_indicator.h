#pragma once

#include "engine/scene/object.h"

namespace bw {

/// An arrow on the screen that points toward the last attacker.
class PainDirectionIndicator final : public Component {
public:
    static inline Ref<PainDirectionIndicator> Instance;

    Ref<Object> arrow;
    Ref<Object> Player;
    Ref<Object> Target;

    void PointArrow(Ref<Object> attacker);
    /// Hides the arrow in two seconds, whatever hits come meanwhile.
    void DeactiveArrow();
    void deactiveArrow() { arrow->SetActive(false); }
    void CancelInvokeArrow() { Cancel(&PainDirectionIndicator::deactiveArrow); }

private:
    void OnStart() override { Instance = this; }
    void OnFrame() override;
};

}  // namespace bw
