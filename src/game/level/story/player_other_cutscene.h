#pragma once

#include "engine/addons/sequencer/sequencer.h"

namespace bw {

/// Hands over from one cutscene to the next when it starts.
class PlayerOtherCutscene final : public Component {
public:
    Ref<Object> timeline;         ///< Has the next one's Sequencer, disabled.
    Ref<Object> Deativetimeline;  ///< Hidden then.
    Ref<Sequencer> pd;

private:
    void OnStart() override {
        pd = timeline->Get<Sequencer>();
        pd->SetEnabled(true);
        Deativetimeline->SetActive(false);
    }
};

}  // namespace bw
