#pragma once

#include <array>
#include <vector>

#include "content/weapons/gun_models.h"

namespace bw {

// The guns that the entries of the shop's lists put into the player's hands, in the lists' order.
std::vector<Gun> ShopPrimaries();
std::vector<Gun> ShopPistols();

/// For each gun, the lengths of its bars among the others: its damage a second, in a magazine, and in all
/// the rounds carried.
std::vector<std::array<float, 3>> RateGuns(const std::vector<Gun>& guns);

}  // namespace bw
