/*
 * Steps through one shop list at a time, showing an entry's weapon, price and matching button, and
 * turns a purchase into the next screen. Stepping goes through StepTo, which activates the entry
 * and then offers either Select or Buy; the three purchase handlers go through Purchase, which
 * acts on CounterForWeapon in the list that ListOnDisplay names. That counter is shared by both
 * lists, so each component also remembers its own last entry and restores it when it is enabled
 * again. Primaries lead on to the pistols, and pistols lead out of the shop through a fade.
 */
#include "game/frontend/shop/button_which_show_weapon_one_by_one.h"

#include "engine/animation/animation_controller.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/common/show.h"
#include "game/frontend/canvas_panel_handler.h"
#include "game/frontend/chapters/chapters.h"
#include "game/frontend/fade_canvas.h"
#include "game/frontend/menu_feedback.h"
#include "game/frontend/shop/weapon_info.h"
#include "game/frontend/shop/weapon_selection_ik.h"
#include "game/level/services/score_points.h"

namespace bw {
namespace {

constexpr Color kShownThumbnail{0, 1, 0, 1};
constexpr int kRelaxedPistol = 1;
constexpr int kTwoHandedPistol = 2;  ///< The pistols after it leave the left hand as it was.

// Compares addresses, so it works only on references to the object that ShopList::Primaries()
// returns; a copy would count as pistols.
bool IsPrimaries(const ShopList& list) {
    return &list == &ShopList::Primaries();
}

// Asked afresh on each use, because the answer changes as soon as the primaries' panel is hidden.
const ShopList& ListOnDisplay() {
    return CanvasPanelHandler::Instance->PrimaryWeapon->activeInScene() ? ShopList::Primaries()
                                                                        : ShopList::Pistols();
}

void ShowOnly(const std::vector<Ref<Object>>& objects, int shown) {
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == shown);
}

void ShowEarnPoints(bool shown) {
    if (ScorePoints::Instance) Show(ScorePoints::Instance->EarnPointsObj, shown);
}

}  // namespace

// Puts this list's own entry back, since the other list may have moved CounterForWeapon meanwhile.
// Before the first Display there is nothing to restore, and OnStart picks the entry. The badge is
// hidden first, so a pending Buy has to be offered again to bring the price back.
void Button_Which_Show_Weapon_OneByOne::OnEnabled() {
    badge().SetActive(false);
    ShowEarnPoints(false);
    if (!shownList_) return;
    Display(*shownList_, shownEntry_);
    if (BuyButtonObj->active()) OfferBuy(*shownList_, shownEntry_);
}

void Button_Which_Show_Weapon_OneByOne::OnStart() {
    const ShopList& list = ListOnDisplay();
    const int entry = list.HighestOwned(Weapon.size());
    if (!IsPrimaries(list) && entry == kRelaxedPistol) PlayerWeaponHolder->Trigger(PreviewPose::Pistol);
    Activate(list, entry);
}

// Wraps after the last object: with 12 weapons, 11 is followed by 0. The pose test comes after
// StepTo, so it sees the new entry.
void Button_Which_Show_Weapon_OneByOne::NextButton() {
    StepTo(CounterForWeapon < std::ssize(Weapon) - 1 ? CounterForWeapon + 1 : 0);
    if (IsPrimaries(ListOnDisplay()) && CounterForWeapon == 0)
        PlayerWeaponHolder->Trigger(PreviewPose::Rifle);
}

// Wraps the other way: with 6 pistols, 0 is followed by 5. Among the pistols, entry 1 takes the
// relaxed pose and entries 0 and 2 the ordinary one, while stepping back to 3 or higher leaves the
// pose alone.
void Button_Which_Show_Weapon_OneByOne::PreviousButton() {
    StepTo((CounterForWeapon >= 1 ? CounterForWeapon : static_cast<int>(Weapon.size())) - 1);
    if (IsPrimaries(ListOnDisplay()) || CounterForWeapon > kTwoHandedPistol) return;
    const bool relaxed = CounterForWeapon == kRelaxedPistol;
    PlayerWeaponHolder->ClearTrigger(relaxed ? PreviewPose::Pistol : PreviewPose::PistolRelaxed);
    PlayerWeaponHolder->Trigger(relaxed ? PreviewPose::PistolRelaxed : PreviewPose::Pistol);
}

void Button_Which_Show_Weapon_OneByOne::StepTo(int entry) {
    ShowEarnPoints(false);
    // The new weapon's bars may have to move the opposite way, which the latches of the last step
    // would prevent.
    WeaponInfo::ClearLatches();
    Click();
    CounterForWeapon = entry;
    const ShopList& list = ListOnDisplay();
    // Weapon can hold more objects than the list has entries. Such a position is still counted, so
    // stepping can move past it, but the display stays as it was and Purchase refuses it.
    if (!list.Has(entry)) return;

    Activate(list, entry);
    if (list.Owned(entry) && list.Affordable(entry)) {
        OfferSelect();
    } else {
        OfferBuy(list, entry);
    }
}

// Writes the unlock hint, if it still holds, into the label that OfferBuy uses for the price.
// After a StepTo that ends in OfferBuy the price therefore replaces the hint.
void Button_Which_Show_Weapon_OneByOne::Activate(const ShopList& list, int entry) {
    const ShopList::Entry& offer = list.entries[entry];
    if (!offer.hint.empty() && !IsLevelCompleted(offer.hintUntilLevel)) {
        LockText->SetActive(true);
        LockText->Get<Label>()->SetText(std::string(offer.hint));
    }
    Click();
    Display(list, entry);
}

// Records the entry for OnEnabled and moves the shared counter, which WeaponInfo reads each frame.
// Thumbnails, shelf weapons and weapons in hand are then switched by the same index, so those
// vectors must keep the same order.
void Button_Which_Show_Weapon_OneByOne::Display(const ShopList& list, int entry) {
    shownList_ = &list;
    CounterForWeapon = shownEntry_ = entry;
    for (int i = 0; i < std::ssize(ButtonWeaponObj); ++i) {
        ButtonWeaponObj[i]->Get<Image>()->color = i == entry ? kShownThumbnail : kWhite;
    }
    ShowOnly(Weapon, entry);
    ShowOnly(WeaponInHand, entry);

    WeaponSelectionIK& soldier = *WeaponSelectionIK::Instance;
    if (IsPrimaries(list)) {
        soldier.StopAnim = false;
        // The checked access throws if a primary has no hand target.
        soldier.leftHandIkTarget = WeaponIk.at(entry);
    } else if (entry <= kTwoHandedPistol) {
        // Pistols 0 and 1 leave the left hand to the animation; pistol 2 lets it follow its target
        // again.
        soldier.StopAnim = entry != kTwoHandedPistol;
    }
}

void Button_Which_Show_Weapon_OneByOne::OfferSelect() {
    SelectButtonObj->SetActive(true);
    BuyButtonObj->SetActive(false);
    ShowEarnPoints(false);
    badge().SetActive(false);
}

void Button_Which_Show_Weapon_OneByOne::OfferBuy(const ShopList& list, int entry) {
    SelectButtonObj->SetActive(false);
    BuyButtonObj->SetActive(true);
    ShowEarnPoints(!list.Affordable(entry));
    badge().SetActive(true);
    LockText->Get<Label>()->SetText(ToText(list.entries[entry].price));
}

// Pays only for an entry not yet owned; an owned one is just made the current choice. The balance
// is refreshed either way, and the score panel appears on a refusal and goes away on success.
bool Button_Which_Show_Weapon_OneByOne::Purchase() {
    Click();
    const ShopList& list = ListOnDisplay();
    if (!list.Has(CounterForWeapon)) return false;
    const bool taken = list.Take(CounterForWeapon);
    if (ScorePoints::Instance) {
        ScorePoints::Instance->ShowBalance();
        Show(ScorePoints::Instance->ScorePanel, !taken);
    }
    return taken;
}

// A priced entry stays on screen with Select in place of Buy. Entry 0 is free, so there is nothing
// to confirm and the player moves straight on.
void Button_Which_Show_Weapon_OneByOne::BuyButton() {
    if (!Purchase()) return;
    if (CounterForWeapon > 0) {
        OfferSelect();
    } else if (IsPrimaries(ListOnDisplay())) {
        OpenPistols();
    } else {
        LoadLevelFunc();
    }
}

void Button_Which_Show_Weapon_OneByOne::SecondaryWeaponActive() {
    if (Purchase()) OpenPistols();
}

void Button_Which_Show_Weapon_OneByOne::SelectButton() {
    if (Purchase()) LoadLevelFunc();
}

void Button_Which_Show_Weapon_OneByOne::OpenPistols() {
    SecondaryWeapon->SetActive(true);
    object().parent()->SetActive(false);
}

// Loads nothing itself: it clears the soldier and the weapons away and starts the fade on the
// weapon selection canvas.
void Button_Which_Show_Weapon_OneByOne::LoadLevelFunc() {
    Click();
    PlayerWeaponHolder->object().SetActive(false);
    Show(WeaponInHand, false);
    Show(Weapon, false);
    CanvasPanelHandler::Instance->WeaponSelection->Get<FadeCanvas>()->StartFadeIn = true;
}

}  // namespace bw
