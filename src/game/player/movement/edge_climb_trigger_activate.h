#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace bw {

/// Switches a ledge's climbing trigger, which turns itself off after use, back on.
class EdgeClimbTriggerActivate final : public Component {
public:
    Ref<Collider> triggerToActivate;

private:
    void OnTriggerEnter(Collider& /*other*/) override { triggerToActivate->SetEnabled(true); }
};

}  // namespace bw
