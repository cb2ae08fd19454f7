/*
 * Answers questions about a chapter card from the stored preferences and a fixed table of text
 * keys. Each call reads the preferences again, so a level completed or a tutorial skipped a moment
 * ago already counts.
 */
#include "game/frontend/chapters/chapters.h"

#include <array>

#include "engine/platform/preferences.h"
#include "game/common/preference_keys.h"

namespace bw {
namespace {

// Indexed by card. A title too many fails to compile, while one too few leaves an empty key at the
// end, for which no title is typed.
constexpr std::array<std::string_view, kCardCount> kTitleKeys{
    "chapterone",       "chaptertwo",         "chapterthree",       "chapterfour",       "chapterfive",
    "chaptersix",       "chapterseven",       "chaptereight",       "chapternine",       "chapterten",
    "chaptereleven",    "chaptertwelve",      "chapterthirteen",    "chapterfourteen",   "chapterfifteen",
    "chaptersixteen",   "chapterseventeen",   "chaptereighteen",    "chapternineteen",   "chaptertwenty",
    "chaptertwentyone", "chaptertwentytwo",   "chaptertwentythree", "chaptertwentyfour", "chaptertwentyfive",
    "chaptertwentysix", "chaptertwentyseven", "chaptertwentyeight", "chaptertwentynine", "chapterthirty",
    "chapterthirtyone", "chapterthirtytwo"};

}  // namespace

bool IsLevelCompleted(int level) {
    return Preferences::ReadInt(Pref::LevelCompleted(level)) == 1;
}

// Since card k stands for level k + 1, the level before it has the number k: card 3, which is
// level 4, opens once level 3 is completed.
bool IsCardUnlocked(int card) {
    return card == 0 || IsLevelCompleted(card) ||
           (card == 1 && Preferences::ReadInt(Pref::SkipTutorial) == 1);
}

std::string TitleKeyOfCard(int card) {
    return std::string(card >= 0 && card < kCardCount ? kTitleKeys[card] : "");
}

}  // namespace bw
