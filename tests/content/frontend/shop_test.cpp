/*
 * Plays through the weapon shop by pressing its buttons, then compares the screen with the stored
 * preferences. Enter sets the balance and opens the list of primaries; choosing a primary leads on
 * to the pistols. Purchases and choices go into Preferences, and the tests that call Reboot check
 * that they are still there in the next run.
 */
#include "content/frontend/shop_stock.h"
#include "game/frontend/shop/weapon_info.h"
#include "game/frontend/shop/weapon_selection_ik.h"
#include "game/player/weapons/weapon_manager.h"
#include "support/frontend_test.h"

namespace bw {
namespace {

using Preferences::ReadInt;

class Shop : public FrontendTest {
protected:
    // Expects the main menu to be showing. The balance is written before the presses, so the shop
    // opens with it.
    void Enter(float points) {
        Preferences::WriteFloat(Pref::Points, points);
        Press({"Play", "PlayChapter"});
        ASSERT_TRUE(Appears("NextPrimary"));
    }

    static float Points() { return Preferences::ReadFloat(Pref::Points); }
    /// Empty while the badge is hidden.
    static std::string Price() { return FindNamed("Price") ? LabelOf("Price").text() : ""; }

    /// The identifiers of the guns that are shown on or below `holder`.
    static std::vector<std::string> GunsOf(const Object& holder) {
        // An object counts as a gun when its name equals a model's identifier. Hidden objects are
        // skipped, so a gun that is loaded but switched off does not count.
        std::vector<std::string> guns;
        holder.VisitTree(Hidden::Skip, [&](const Object& object) {
            for (int gun = 0; gun < kGunCount; ++gun) {
                if (object.name() == ModelOf(static_cast<Gun>(gun)).id) guns.push_back(object.name());
            }
        });
        return guns;
    }
    // The slot must be a value of Gun, as PrimarySlot and PistolSlot give it for a choice counted
    // from 1. Comparing whole lists also catches an empty display and a second gun left beside the
    // right one.
    void ExpectOnDisplay(int slot) {
        Step();
        const std::vector only{std::string(ModelOf(static_cast<Gun>(slot)).id)};
        EXPECT_EQ(GunsOf(*FindNamed("GunBoard")), only);
        EXPECT_EQ(GunsOf(WeaponSelectionIK::Instance->object()), only);
    }
};

TEST_F(Shop, APurchaseIsPaidOnceAndSurvivesARestart) {
    Enter(1000);
    // Two steps from the first gun lead to the third, and 1000 - 650 leaves 350.
    Press({"NextPrimary", "NextPrimary"});
    EXPECT_EQ(Price(), "650");
    Press({"BuyPrimary"});
    EXPECT_EQ(LabelOf("Points").text(), "350");
    EXPECT_EQ(Price(), "");
    Press({"SelectPrimary"});

    Reboot();
    EXPECT_EQ(Points(), 350);
    // The purchase key counts from 0 and the selected index from 1, so the third gun is W2 here
    // and 3 below.
    EXPECT_EQ(ReadInt("W2"), 1);
    EXPECT_EQ(ReadInt(Pref::WeaponSelectedIndex), 3);
    Enter(350);
    ExpectOnDisplay(WeaponManager::PrimarySlot(3));

    // What is owned but dearer than the balance shows its price, and costs nothing.
    Press({"NextPrimary", "PreviousPrimary", "BuyPrimary", "SelectPrimary"});
    EXPECT_EQ(Points(), 350);
}

TEST_F(Shop, TooFewPointsChangeNothingAndJustEnoughBuy) {
    Enter(200);
    // The second primary costs 300, more than the 200 at hand, so a hint opens that must be
    // closed.
    Press({"NextPrimary", "BuyPrimary", "Close"});
    EXPECT_EQ(Points(), 200);
    EXPECT_FALSE(Preferences::Has("W1") || Preferences::Has(Pref::WeaponSelectedIndex));

    // The second pistol costs exactly 200, which shows that a balance equal to the price is
    // enough.
    Press({"PreviousPrimary", "SelectPrimary", "NextPistol", "BuyPistol", "SelectPistol"});
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(ReadInt(Pref::SWeaponSelectedIndex), 2);

    Reboot();
    ASSERT_TRUE(Appears("Play"));
    // A balance of 0 comes back as 200 after a reboot, while the 350 of the test above stayed 350.
    EXPECT_EQ(LabelOf("Points").text(), "200");
}

TEST_F(Shop, EachListComesBackWithItsOwnEntryAndPrice) {
    Enter(5000);
    Press({"SelectPrimary", "Pistol4", "Back"});
    ExpectOnDisplay(WeaponManager::PrimarySlot(1));
    Press({"SelectPrimary"});
    // Choosing the first primary costs nothing, and the pistol list then returns to its fourth
    // entry, which was looked at but not bought.
    EXPECT_EQ(Points(), 5000);
    EXPECT_EQ(ReadInt(Pref::WeaponSelectedIndex), 1);

    ExpectOnDisplay(WeaponManager::PistolSlot(4));
    EXPECT_EQ(Price(), "760");
    EXPECT_FALSE(Reachable("SelectPistol"));
}

TEST_F(Shop, EveryThumbnailShowsItsGunItsPriceAndItsBars) {
    const auto visit = [this](const char* noun, int (*slotOf)(int), const std::vector<std::string>& prices) {
        Vec3 earlier;
        // Choices count from 1 and prices from 0. With one point nothing can be bought, so only
        // the first gun, which has no price, offers its Select button.
        for (int choice = 1; choice <= std::ssize(prices); ++choice) {
            SCOPED_TRACE(Concat(noun, choice));
            Press({Concat(noun, choice)});
            Play(0.6f);
            ExpectOnDisplay(slotOf(choice));
            EXPECT_EQ(Price(), prices[choice - 1]);
            EXPECT_EQ(static_cast<bool>(Reachable(Concat("Select", noun))), choice == 1);
            const WeaponInfo& info = *FindFirst<WeaponInfo>();
            const Vec3 bars{info.Bar1->fill(), info.Bar2->fill(), info.Bar3->fill()};
            // All three bars must grow from each gun to the next, so the guns in a list have to be
            // ordered by strength.
            EXPECT_TRUE(glm::all(glm::greaterThan(bars, earlier)));
            earlier = bars;
        }
        // Next on the last gun goes round to the first. That also makes SelectPrimary reachable
        // again for the step to the pistols.
        Press({Concat("Next", noun)});
        ExpectOnDisplay(slotOf(1));
    };
    Enter(1);
    visit("Primary", WeaponManager::PrimarySlot,
          {"", "300", "650", "1000", "1400", "1720", "2050", "2360", "2430", "2800", "3150", "3350"});
    Press({"SelectPrimary"});
    visit("Pistol", WeaponManager::PistolSlot, {"", "200", "560", "760", "930"});
}

TEST_F(Shop, TheFirstBarToMoveHoldsBackThoseThatWouldGoTheOtherWay) {
    Enter(1);
    WeaponInfo& info = *FindFirst<WeaponInfo>();
    info.weaponRanges[0] = {0.5f, 0.5f, 0.5f};
    info.weaponRanges[1] = {0.25f, 0.9f, 0.1f};
    Press({"NextPrimary"});
    Play(1);
    // The first bar falls from 0.5 to 0.25 and sets the direction. The second would rise to 0.9,
    // so it stays at 0.5, while the third falls to 0.1 like the first.
    EXPECT_EQ(Vec3(info.Bar1->fill(), info.Bar2->fill(), info.Bar3->fill()), Vec3(0.25f, 0.5f, 0.1f));
}

TEST_F(Shop, TheSoldiersLeftHandGoesToItsTargetUnlessStopped) {
    Enter(1);
    WeaponSelectionIK& soldier = *WeaponSelectionIK::Instance;
    const Object& hand = *soldier.anim->bone(BoneRole::LeftHand);
    soldier.leftHandIkTarget->Move(kUp * 0.15f);
    Step();
    EXPECT_TRUE(Near(hand.position(), soldier.leftHandIkTarget->position(), 0.02f));
    soldier.StopAnim = true;
    Step();
    // The target was raised by 0.15, so a hand that no longer follows it is farther away than 0.1.
    EXPECT_FALSE(Near(hand.position(), soldier.leftHandIkTarget->position(), 0.1f));
}

}  // namespace
}  // namespace bw
