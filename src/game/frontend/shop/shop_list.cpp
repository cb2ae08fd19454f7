/*
 * Holds the prices of both weapon lists and answers from the stored profile what the player owns,
 * can afford and has chosen. Take is the one method here that writes; the others read the
 * preferences anew on each call, so their answers follow a purchase at once.
 */
#include "game/frontend/shop/shop_list.h"

#include "engine/platform/preferences.h"
#include "game/common/preference_keys.h"

namespace bw {
namespace {

// An entry's position is also the number its ownership and choice are stored under, so inserting
// or reordering rows would change what existing profiles own.
constexpr ShopList::Entry kPrimaries[] = {
    {},
    {300, 2, "UNLOCK AT LEVEL 3"},
    {650, 4, "UNLOCK AT LEVEL 5"},
    {1000, 6, "UNLOCK AT LEVEL 7"},
    {1400, 8, "UNLOCK AT LEVEL 9"},
    {1720, 11, "UNLOCK AT LEVEL 12"},
    {2050, 13, "UNLOCK AT LEVEL 14"},
    {2360, 13, "UNLOCK AT LEVEL 14"},
    {2430, 13, "UNLOCK AT LEVEL 14"},
    {2800, 13, "UNLOCK AT LEVEL 14"},
    {3150, 13, "UNLOCK AT LEVEL 14"},
    {3350, 15, "UNLOCK AT LEVEL 14"},
};

constexpr ShopList::Entry kPistols[] = {
    {},
    {200, 3, "UNLOCK AT LEVEL 4"},
    {560, 6, "UNLOCK AT LEVEL 7"},
    {760, 9, "UNLOCK AT LEVEL 10"},
    {930, 9, "UNLOCK AT LEVEL 10"},
    {970, 9, "UNLOCK AT LEVEL 10"},
};

}  // namespace

const ShopList& ShopList::Primaries() {
    static const ShopList list{kPrimaries, Pref::WeaponSelectedIndex, Pref::PrimaryBought};
    return list;
}

const ShopList& ShopList::Pistols() {
    static const ShopList list{kPistols, Pref::SWeaponSelectedIndex, Pref::PistolBought};
    return list;
}

bool ShopList::Owned(int entry) const {
    return entry == 0 || Preferences::ReadInt(ownedKey(entry)) != 0;
}

bool ShopList::Affordable(int entry) const {
    return entry == 0 || Preferences::ReadFloat(Pref::Points) >= static_cast<float>(entries[entry].price);
}

// Searches downward from the last entry: with a count of 6 and entries 1 and 3 owned, it passes 5
// and 4 and returns 3. It stops at 0 without reading a key, as that entry needs none.
int ShopList::HighestOwned(size_t count) const {
    int entry = static_cast<int>(std::min(count, entries.size())) - 1;
    while (entry > 0 && Preferences::ReadInt(ownedKey(entry)) != 1) --entry;
    return entry;
}

bool ShopList::Take(int entry) const {
    if (!Affordable(entry) && Preferences::ReadInt(ownedKey(entry)) != 1) return false;

    // Must live until the function returns, so that payment, ownership and choice are grouped.
    const Preferences::Batch together;
    if (!Owned(entry)) {
        const auto price = static_cast<float>(entries[entry].price);
        Preferences::WriteFloat(Pref::Points, Preferences::ReadFloat(Pref::Points) - price);
        Preferences::WriteInt(ownedKey(entry), 1);
    }
    // The stored choice counts from one. Buying primary 2 with 700 points leaves 50 and stores 3.
    Preferences::WriteInt(choiceKey, entry + 1);
    return true;
}

}  // namespace bw
