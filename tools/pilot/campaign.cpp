/*
 * Plays the screens between levels: an ended level is answered first, and otherwise the shop is
 * worked one tap at a time. No plan is kept between calls; each one reads the shop's state again
 * and picks the next button.
 */
#include "pilot/campaign.h"

#include "engine/core/strings.h"
#include "game/frontend/shop/button_which_show_weapon_one_by_one.h"
#include "game/frontend/shop/shop_list.h"
#include "game/level/game_over_and_complete_handler.h"

namespace bw {
namespace {

using Ending = GameOverAndCompleteHandler::Ending;

/// The dearest entry among those shown that he owns or can pay for.
int BestWithinReach(Hands& hands, const ShopList& list, const std::string& noun) {
    int best = 0;
    // Buttons count from 1 and entries from 0, so entry 4 is looked for as "Primary5". The first
    // button not found ends the search. Entry 0 is the fallback and is not tested.
    for (int entry = 1; list.Has(entry) && hands.Find(Concat(noun, entry + 1)); ++entry) {
        if ((list.Owned(entry) || list.Affordable(entry)) &&
            list.entries[entry].price >= list.entries[best].price)
            best = entry;
    }
    return best;
}

}  // namespace

bool Campaigner::Play(Hands& hands) {
    switch (LevelEnding()) {
        case Ending::Won: glance_.Tap(hands, hands.Find("Next")); return true;
        case Ending::Lost: glance_.Tap(hands, hands.Find("Retry")); return true;
        case Ending::None: break;
    }
    // Pistols get their turn once the primaries have no button left to tap.
    return Shop(hands, "Primary") || Shop(hands, "Pistol");
}

bool Campaigner::Shop(Hands& hands, const std::string& noun) {
    if (!hands.Find("Select" + noun) && !hands.Find("Buy" + noun)) return false;
    const ShopList& list = noun == "Primary" ? ShopList::Primaries() : ShopList::Pistols();
    const int best = BestWithinReach(hands, list, noun);
    Ref<Object> button;
    // The best gun is shown first and bought on a later call. Shown and owned, it leaves the
    // button empty, which makes Glance return false.
    if (Button_Which_Show_Weapon_OneByOne::CounterForWeapon != best) {
        button = hands.Find(Concat(noun, best + 1));
    } else if (!list.Owned(best)) {
        button = hands.Find("Buy" + noun);
    }
    return glance_.Tap(hands, button);
}

}  // namespace bw
