#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The ears. Of several live listeners the one enabled last hears; with none, all is silent.
class SoundListener final : public Component {
public:
    SoundListener() { SetStepOrder(kEngineStepOrder); }

private:
    void OnEnabled() override;
};

}  // namespace bw
