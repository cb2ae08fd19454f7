/*
 * Records that a level's cutscene has been started, offers the Skip button from that record or
 * from completion, and swaps two sets of objects when the cutscene is left.
 */
#include "game/level/story/skip_cutscene.h"

#include "game/common/selected_level.h"
#include "game/common/show.h"

namespace bw {

// Level 11 gives slot 8, as 10 is not listed; level 1 gives none.
std::optional<size_t> SkipCutscene::SlotOf(int level) {
    const auto found = std::ranges::find(kLevels, level);
    if (found == kLevels.end()) return std::nullopt;
    return found - kLevels.begin();
}

void SkipCutscene::OnCreate() {
    const int level = SelectedLevel();
    const std::optional<size_t> slot = SlotOf(level);
    const bool seen = Preferences::ReadInt(Pref::LevelCompleted(level)) == 1 ||
                      Preferences::ReadInt(Pref::LevelSkipCutscene(level)) == 1;
    if (slot && seen) Show(LevelsCutsceneSkipButtons.at(*slot), true);
}

void SkipCutscene::OnStart() {
    if (SlotOf(SelectedLevel())) Preferences::WriteInt(Pref::LevelSkipCutscene(SelectedLevel()), 1);
}

void SkipCutscene::SkipCutsceneFunc() {
    Show(ObjectWhichYouWantToDeactive, false);
    Show(ObjectWhichYouWantToActive, true);
}

}  // namespace bw
