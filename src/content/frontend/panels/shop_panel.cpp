/*
 * Builds the shop as two list panels, one for primary weapons and one for pistols, from a single
 * recipe that a ListPlan fills in. Each list has its own Counter component, which the arrows, the
 * thumbnails and the select and buy buttons call. Per-frame hooks read the static
 * Counter::CounterForWeapon to light the picked frame and to show the gun's name, so both lists
 * share that one index. At the end the panels are handed to the CanvasPanelHandler and to
 * ScorePoints.
 */
#include "content/frontend/menu_kit.h"
#include "content/frontend/menu_set.h"
#include "content/frontend/panels/panels.h"
#include "content/frontend/shop_stock.h"
#include "content/interface/skins.h"
#include "content/weapons/gun_picture.h"
#include "engine/core/strings.h"
#include "game/frontend/canvas_panel_handler.h"
#include "game/frontend/fade_canvas.h"
#include "game/frontend/menu_feedback.h"
#include "game/frontend/shop/button_which_show_weapon_one_by_one.h"
#include "game/frontend/shop/weapon_info.h"
#include "game/frontend/shop/weapon_selection_ik.h"
#include "game/level/services/score_points.h"

namespace bw::Menu {
namespace {

using namespace Widgets;
using Counter = Button_Which_Show_Weapon_OneByOne;

const Vec2 kThumbnailSize{98, 66};
constexpr float kThumbnailPitch = 103;
constexpr float kIdleFrameOpacity = 0.2f;
constexpr float kArrowReach = 372;
const Vec2 kDeskSize{820, 164};
constexpr float kDeskY = -182;

// What differs between the two lists. The member pointers name the Counter method that the select
// button runs and the handler method that the back button runs.
struct ListPlan {
    const char* name;
    const char* headingKey;
    std::string noun;  ///< Ends the names of its buttons.
    const ShopList& list;
    const MenuSet::Rack& rack;
    void (Counter::*select)();
    void (CanvasPanelHandler::*back)();
};

void AddThumbnails(Object& panel, Counter& counter, const ListPlan& plan) {
    Object& strip =
        AddImage(panel, "Thumbnails", BottomBand(84), nullptr, Theme::kNight.WithAlpha(0.78f)).object();
    const int count = static_cast<int>(plan.rack.guns.size());
    for (int entry = 0; entry < count; ++entry) {
        // Centres the row on the strip by counting steps either side of its middle. With four guns
        // the factors are -1.5, -0.5, 0.5 and 1.5, so x runs from -154.5 to 154.5.
        const float x = (static_cast<float>(entry) - static_cast<float>(count - 1) / 2) * kThumbnailPitch;
        Object& ground =
            AddImage(strip, "Ground", Centered({x, 0}, kThumbnailSize), Skin::Plate(), Theme::kSlate)
                .object();
        AddImage(ground, "Gun", Spot::Fill({8, 12}), GunPicture(plan.rack.guns[entry]), Theme::kPaper);
        const Ref<Image> lock = AddIcon(ground, "Lock", Spot::Inside(Anchor::kBottomRight, {-6, 6}, Vec2{17}),
                                        Icon::Lock, Theme::kGold);

        // The list colours this frame, and it takes the presses.
        Image& frame = AddImage(ground, Concat(plan.noun, entry + 1), Spot::Fill(), Skin::Frame());
        frame.takesPresses = true;
        // The group carries the opacity that the hook below sets, which leaves the ground and the
        // gun beneath at full strength.
        frame.object().Add<UiGroup>();
        frame.object().Add<Button>().clicked.Add([link = Ref(counter), entry] { link->StepTo(entry); });
        // The hook outlives the plan, so it binds to the ShopList that the plan refers to and not
        // to the plan itself. Ownership is asked anew each frame, so the lock goes once the gun is
        // owned.
        ground.Add<MenuHooks>().eachFrame = [group = frame.Get<UiGroup>(), lock, &list = plan.list, entry] {
            group->SetAlpha(entry == Counter::CounterForWeapon ? 1 : kIdleFrameOpacity);
            lock->SetEnabled(!list.Owned(entry));
        };
        // Added in entry order, so a button's index here is also its gun's index in the rack.
        counter.ButtonWeaponObj.emplace_back(frame.object());
    }
}

Image& AddStat(Object& desk, int row, const char* key) {
    // Rows lie 46 apart around the middle of the desk: row 0 at 46, row 1 at 0 and row 2 at -46.
    const float y = 46 - 46 * static_cast<float>(row);
    Localized(AddLabel(desk, "Stat", Centered({-290, y}, {190, 40}), key, 19, Label::Align::Right));
    Image& bar = AddBar(desk, key, Centered({-40, y}, {280, 20}), Theme::kGold);
    bar.SetFill(0);
    return bar;
}

void AddStats(Object& desk, const std::vector<Gun>& guns) {
    auto& info = desk.Add<WeaponInfo>();
    info.Bar1 = AddStat(desk, 0, "firepower");
    info.Bar2 = AddStat(desk, 1, "magazinedamage");
    info.Bar3 = AddStat(desk, 2, "endurance");
    info.time = 0.5f;
    // Rated once, from this list's guns alone.
    info.weaponRanges = RateGuns(guns);
}

void AddOffer(Object& desk, Counter& counter, const ListPlan& plan) {
    const Spot action = Centered({258, -30}, {256, 68});
    Button& select = AddCommand(desk, "Select" + plan.noun, action, "select", Icon::Tick, Theme::kOlive);
    select.clicked.Add(counter, plan.select);
    counter.SelectButtonObj = select.object();
    // Buy takes the same spot as select, so the two must not be active together. It starts hidden,
    // and the counter gets both objects to switch between them.
    Button& buy = AddCommand(desk, "Buy" + plan.noun, action, "buy", Icon::Shop, Theme::kBrick);
    buy.clicked.Add(counter, &Counter::BuyButton);
    buy.object().SetActive(false);
    counter.BuyButtonObj = buy.object();

    const Spot tag = Centered({258, 38}, {256, 48});
    const Ref<Label> owned = Localized(AddTitle(desk, "Owned", tag, "owned", 24));
    owned->color = Theme::kHealthy;
    const Ref<Object> price = AddPointsBadge(desk, "Price", tag).object();
    counter.LockText = price;
    // The owned label shares its spot with the price, so it is enabled only while the object that
    // holds the price is inactive. Reading that each frame means nobody has to tell the label
    // about a purchase.
    desk.Add<MenuHooks>().eachFrame = [owned, price] { owned->SetEnabled(!price->parent()->active()); };
}

void AddGunName(Object& panel, const std::vector<Gun>& guns) {
    const Spot spot = Centered({MenuSet::kDisplayPlace.x, 226}, {620, 58});
    Object& banner =
        AddImage(panel, "GunName", spot, Skin::Banner(), Theme::kNight.WithAlpha(0.75f)).object();
    const Ref<Label> name = AddTitle(banner, "Text", Spot::Fill({90, 4}), "", 38);
    // The hook keeps its own copy of the guns. `at` throws when the shared index is past the end
    // of this list, so the index has to fit whichever list is showing.
    banner.Add<MenuHooks>().eachFrame = [name, guns] {
        name->SetText(std::string(ModelOf(guns.at(Counter::CounterForWeapon)).title));
    };
}

Counter& AddList(Object& shop, CanvasPanelHandler& panels, const MenuSet& set, const ListPlan& plan) {
    Object& panel = AddArea(shop, plan.name);
    AddHeader(panel, plan.headingKey);
    AddBackButton(panel).clicked.Add(panels, plan.back);

    // Made before the arrows, thumbnails and offer, since they all bind to it. It sits on a child
    // of the panel, which is why AddShopPanel finds the panel as the parent of the counter's
    // object.
    auto& counter = panel.AddChild("Counter").Add<Counter>();
    counter.Weapon = plan.rack.displayed;
    counter.WeaponInHand = plan.rack.held;
    counter.WeaponIk = plan.rack.leftHands;
    counter.PlayerWeaponHolder = set.soldier->Get<AnimationController>();

    const Vec2 reach{kArrowReach, 0};
    AddRoundButton(panel, "Previous" + plan.noun, Centered(MenuSet::kDisplayPlace - reach, Vec2{84}),
                   Icon::Back)
        .clicked.Add(counter, &Counter::PreviousButton);
    AddRoundButton(panel, "Next" + plan.noun, Centered(MenuSet::kDisplayPlace + reach, Vec2{84}), Icon::Next)
        .clicked.Add(counter, &Counter::NextButton);
    AddGunName(panel, plan.rack.guns);
    AddThumbnails(panel, counter, plan);
    Object& desk = AddPanel(panel, "Desk", Centered({MenuSet::kDisplayPlace.x, kDeskY}, kDeskSize));
    AddStats(desk, plan.rack.guns);
    AddOffer(desk, counter, plan);
    return counter;
}

/// Whenever the list's panel is shown, the soldier takes its pose and its bars may move either way.
void PoseWhenShown(Object& listPanel, const MenuSet& set, const char* pose) {
    // `pose` is kept as a bare pointer, so it must point to text that lasts as long as the panel,
    // as a string literal does.
    listPanel.Add<MenuHooks>().shown = [soldier = set.soldier, pose] {
        soldier->SetActive(true);
        soldier->Get<AnimationController>()->Trigger(pose);
        WeaponInfo::ClearLatches();
    };
}

Object& AddTooFewPoints(Object& shop, ScorePoints& points) {
    Object& panel = AddVeil(shop, "ScorePanel");
    Object& window = AddWindow(panel, {780, 340}, "notenoughpoints");
    AddIcon(window, "Icon", Centered({-300, 6}, Vec2{84}), Icon::HeadShot, Theme::kKhaki);
    // One line, made smaller where a language needs it: a second line would hold only a word or two.
    Localized(AddLabel(window, "Text", Centered({50, 6}, {580, 100}), "pointshint", 26)).wraps = false;
    Button& close =
        Localized(AddTextButton(window, "Close", Centered({0, -104}, {260, 66}), "ok", Theme::kOlive));
    close.clicked.Add(Click);
    // The button does not hide the panel itself but asks ScorePoints, which is given this panel at
    // the end of AddShopPanel.
    close.clicked.Add(points, &ScorePoints::DeactivePanel);
    panel.SetActive(false);
    return panel;
}

}  // namespace

void AddShopPanel(CanvasPanelHandler& panels, ScorePoints& points, const MenuSet& set) {
    Object& shop = AddChainPanel(panels.object(), std::string(FadeCanvas::kShopName), 0).object();
    Counter& primaries =
        AddList(shop, panels, set,
                {"PrimaryWeapon", "primaryweapon", "Primary", ShopList::Primaries(), set.primaries,
                 &Counter::SecondaryWeaponActive, &CanvasPanelHandler::Mode_Back});
    Counter& pistols = AddList(shop, panels, set,
                               {"SecondaryWeapon", "sidearm", "Pistol", ShopList::Pistols(), set.pistols,
                                &Counter::SelectButton, &CanvasPanelHandler::BackPrimaryWeapon});
    panels.WeaponSelection = shop;
    panels.PrimaryWeapon = primaries.object().parent();
    // The counter of the primaries also needs the pistol panel, so both lists have to be built
    // before this. The pistol panel is then hidden, so the shop starts on the primaries.
    panels.SecondaryWeapon = primaries.SecondaryWeapon = pistols.object().parent();
    panels.SecondaryWeapon->SetActive(false);
    // Found by name, so the button made by AddBackButton must go on being called "Back".
    panels.SecondaryWeapon->FindChild("Back")->Get<Button>()->clicked.Add(Click);
    PoseWhenShown(*panels.PrimaryWeapon, set, PreviewPose::Rifle);
    PoseWhenShown(*panels.SecondaryWeapon, set, PreviewPose::Pistol);

    points.PointsText = AddPointsBadge(shop, "Points", kPointsSpot);
    points.ScorePanel = AddTooFewPoints(shop, points);
}

}  // namespace bw::Menu
