/*
 * Holds the text keys of the level briefings, a row for each level, and looks them up by level and
 * line. A row's number of lines is not stored but read from whether its last place is filled, and
 * the lookup relies on that count to stay within the row.
 */
#include "game/level/story/dialogue_keys.h"

#include <algorithm>
#include <array>

#include "game/level/level_table.h"

namespace bw {
namespace {

// A row with two keys leaves its third place an empty view, which is how DialogueLineCount tells
// two lines from three. A new row needs at least two keys.
constexpr std::array<std::array<std::string_view, 3>, kLevelCount> kKeys{{
    {"leveloo", "levelot"},                // 1
    {"levelto", "leveltt"},                // 2
    {"leveltro", "leveltrt", "levelttt"},  // 3
    {"levelfo", "levelfot", "levelfott"},  // 4
    {"levelfio", "levelfit"},              // 5
    {"levelso", "levelst"},                // 6
    {"levelseo", "levelset"},              // 7
    {"leveleo", "levelet"},                // 8
    {"levelno", "levelnt"},                // 9
    {"levelteo", "leveltet"},              // 10
    {"levelelo", "levelelt"},              // 11
    {"leveltwo", "leveltwt"},              // 12
    {"leveltho", "leveltht"},              // 13
    {"levelforo", "levelfort"},            // 14
    {"levelfifo", "levelfift"},            // 15
    {"levelsixo", "levelsixt"},            // 16
    {"levelsevo", "levelsevt"},            // 17
    {"leveleigo", "leveleigt"},            // 18
    {"levelnino", "levelnint"},            // 19
    {"leveltwto", "leveltwtt"},            // 20
    {"leveltwtoo", "leveltwtot"},          // 21
    {"leveltwtto", "leveltwttt"},          // 22
    {"leveltwttro", "leveltwttrt"},        // 23
    {"leveltwtfro", "leveltwtfrt"},        // 24
    {"leveltwtfio", "leveltwtfit"},        // 25
    {"leveltwtsio", "leveltwtsit"},        // 26
    {"leveltwtseo", "leveltwtset"},        // 27
    {"leveltwteio", "leveltwteit"},        // 28
    {"leveltwtnio", "leveltwtnit"},        // 29
    {"levelfortyo", "levelfortyt"},        // 30
    {"levelfortyto", "levelfortytt"},      // 31
}};

}  // namespace

// Level 3 reads row 2, whose last key is "levelttt", and gives 3; level 1 gives 2. Level 0 turns
// into a huge index, so at() throws.
int DialogueLineCount(int level) {
    return kKeys.at(level - 1).back().empty() ? 2 : 3;
}

std::string_view DialogueKey(int level, int line) {
    return kKeys.at(level - 1).at(std::min(line, DialogueLineCount(level) - 1));
}

}  // namespace bw
