#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The trigger on a direct child of a soldier from which he can be taken down, if he had no target when the
/// player came into it.
class ActivePlayerStealth final : public Component {
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace bw
