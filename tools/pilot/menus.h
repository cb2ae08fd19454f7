#pragma once

#include <string_view>

#include "game/level/game_over_and_complete_handler.h"
#include "pilot/skill.h"

namespace bw {

/// Taps a button only once it has been in sight for a moment, as a person does: long enough for it to
/// slide into place, and for its panel to be seen.
class Glance {
public:
    /// False when there is no button.
    bool Tap(Hands& hands, const Ref<Object>& button);

private:
    Ref<Object> waitingFor_;
    double readyAt_ = 0;
};

/// Taps its way forward: from the title into the first chapter that is not completed, and through that
/// chapter's cutscene and briefing. It takes whatever the menus propose.
class WayIn final : public Skill {
public:
    bool Play(Hands& hands) override;

private:
    Glance glance_;
};

/// How the level in play has ended; none outside a level and while it goes on.
GameOverAndCompleteHandler::Ending LevelEnding();

}  // namespace bw
