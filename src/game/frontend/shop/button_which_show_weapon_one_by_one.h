#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/frontend/shop/shop_list.h"

namespace bw {

class AnimationController;

/// One list of the shop, on a child of that list's panel. It serves the primaries while their panel is
/// shown, and the pistols otherwise.
class Button_Which_Show_Weapon_OneByOne final : public Component {
public:
    /// The entry on display, in whichever list is shown.
    static inline int CounterForWeapon = 0;

    // One object for each entry.
    std::vector<Ref<Object>> Weapon;           ///< On display.
    std::vector<Ref<Object>> ButtonWeaponObj;  ///< Thumbnails, each with an Image.
    std::vector<Ref<Object>> WeaponInHand;
    std::vector<Ref<Object>> WeaponIk;  ///< Where the left hand goes; primaries only.

    Ref<AnimationController> PlayerWeaponHolder;
    Ref<Object> LockText;  ///< Has a Label. Its parent is the price badge.
    Ref<Object> SecondaryWeapon;
    Ref<Object> BuyButtonObj, SelectButtonObj;

    void NextButton();
    void PreviousButton();
    /// Shows an entry with its price and the button that goes with it: what a thumbnail needs.
    void StepTo(int entry);
    void BuyButton();
    /// Select, for the primaries: buys if need be, and goes on to the pistols.
    void SecondaryWeaponActive();
    /// Select, for the pistols: buys if need be, and leaves the shop.
    void SelectButton();

    // These show an entry and leave the badge and the buttons as they were.
    void Weapon1Active() { Activate(ShopList::Primaries(), 0); }
    void Weapon2Active() { Activate(ShopList::Primaries(), 1); }
    void Weapon3Active() { Activate(ShopList::Primaries(), 2); }
    void Weapon4Active() { Activate(ShopList::Primaries(), 3); }
    void Weapon5Active() { Activate(ShopList::Primaries(), 4); }
    void Weapon6Active() { Activate(ShopList::Primaries(), 5); }
    void Weapon7Active() { Activate(ShopList::Primaries(), 6); }
    void Weapon8Active() { Activate(ShopList::Primaries(), 7); }
    void Weapon9Active() { Activate(ShopList::Primaries(), 8); }
    void Weapon10Active() { Activate(ShopList::Primaries(), 9); }
    void Weapon11Active() { Activate(ShopList::Primaries(), 10); }
    void Weapon12Active() { Activate(ShopList::Primaries(), 11); }
    void SWeapon1Active() { Activate(ShopList::Pistols(), 0); }
    void SWeapon2Active() { Activate(ShopList::Pistols(), 1); }
    void SWeapon3Active() { Activate(ShopList::Pistols(), 2); }
    void SWeapon4Active() { Activate(ShopList::Pistols(), 3); }
    void SWeapon5Active() { Activate(ShopList::Pistols(), 4); }
    void SWeapon6Active() { Activate(ShopList::Pistols(), 5); }

private:
    void OnCreate() override { CounterForWeapon = 0; }
    void OnEnabled() override;
    void OnStart() override;

    void Activate(const ShopList& list, int entry);
    void Display(const ShopList& list, int entry);
    void OfferSelect();
    void OfferBuy(const ShopList& list, int entry);
    /// Takes the entry on display, or says that the points are not enough.
    bool Purchase();
    void OpenPistols();
    void LoadLevelFunc();

    Object& badge() const { return *LockText->parent(); }

    // What this list had on display last; the other list overwrites CounterForWeapon.
    const ShopList* shownList_ = nullptr;
    int shownEntry_ = 0;
};

}  // namespace bw
