#pragma once

#include <string>

#include "game/level/level_table.h"

// Card k of the carousel stands for level k + 1, and one more card ends the story.
namespace bw {

inline constexpr int kCardCount = kLevelCount + 1;

bool IsLevelCompleted(int level);
/// A card is open once the level before its own is completed. The tutorial may be skipped.
bool IsCardUnlocked(int card);
/// The key of the card's title; empty when there is no such card.
std::string TitleKeyOfCard(int card);

}  // namespace bw
