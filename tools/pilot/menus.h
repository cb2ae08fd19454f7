#pragma once

#include <string_view>

#include "pilot/skill.h"

namespace bw {

/// Taps its way forward: from the title into the first chapter that is not completed, and through that
/// chapter's cutscene and briefing. It takes whatever the menus propose.
class WayIn final : public Skill {
public:
    bool Play(Hands& hands) override;

private:
    Ref<Object> waitingFor_;
    double readyAt_ = 0;
};

}  // namespace bw
