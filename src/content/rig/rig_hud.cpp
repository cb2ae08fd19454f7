#include "content/rig/rig_hud.h"

#include "content/interface/hud_widgets.h"
#include "content/interface/skins.h"
#include "content/interface/widgets.h"
#include "content/weapons/gun_picture.h"
#include "engine/addons/touch/touch_button.h"
#include "game/fpskit/rig/fades.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/rig/readouts.h"
#include "game/fpskit/weapons/ammo_text.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/player/hud/button_controller.h"

namespace bw {
namespace {

using namespace Widgets;

constexpr int kReadoutsOrder = 4, kControlsOrder = 5, kHelpOrder = 6, kFadeOrder = 9;
constexpr float kCrosshairSize = 34, kHitmarkerSize = 40;
constexpr float kReadoutTextSize = 22;
/// Where the weapon panel of play on foot stands, left of the pause button.
const Spot kWeaponPanel = Spot::Inside(Anchor::kTopRight, {-104, -14}, {360, 56});

/// A round control by its centre from a corner.
struct Seat {
    Vec2 anchor;
    Vec2 center;
    float size = 76;

    Spot spot() const { return Spot::At(anchor, center, Vec2{size}); }
};

/// A control that the rig reads by its name, and the key that works it on a desktop.
struct RigControl {
    std::string_view name;
    Icon icon;
    Key key;
    Seat seat;
    Color disc = Theme::kNight;
    std::optional<RigExtra> extra;  ///< Shown only where it is asked for.
};

const RigControl kRightThumb[] = {
    {"Fire", Icon::Fire, Key::MouseLeft, {Anchor::kBottomRight, {-180, 165}, 136}, Theme::kBrick},
    {"Jump", Icon::DiveForward, Key::Space, {Anchor::kBottomRight, {-62, 72}, 92}},
    {"Reload", Icon::Reload, Key::R, {Anchor::kBottomRight, {-300, 68}}},
    {"Zoom", Icon::ZoomIn, Key::MouseRight, {Anchor::kBottomRight, {-312, 190}}},
    {"Prone", Icon::Crouch, Key::X, {Anchor::kBottomRight, {-54, 190}}, Theme::kNight, RigExtra::Prone},
    {"Melee Attack", Icon::Melee, Key::V, {Anchor::kBottomRight, {-200, 306}, 84}, Theme::kOlive},
    {"Use", Icon::PickUp, Key::F, {Anchor::kBottomRight, {-312, 300}}},
    {"Bullet Time", Icon::SlowMotion, Key::T, {Anchor::kBottomRight, {-420, 68}}},
    {"Fire Mode",
     Icon::Ammunition,
     Key::B,
     {Anchor::kBottomRight, {-420, 190}, 64},
     Theme::kNight,
     RigExtra::FireMode},
};

const RigControl kLeftThumb[] = {
    {"Lean Left",
     Icon::DiveLeft,
     Key::Q,
     {Anchor::kBottomLeft, {70, 330}, 68},
     Theme::kNight,
     RigExtra::Lean},
    {"Lean Right",
     Icon::DiveRight,
     Key::E,
     {Anchor::kBottomLeft, {240, 330}, 68},
     Theme::kNight,
     RigExtra::Lean},
};

const RigControl kTopRow[] = {
    {"Toggle Camera",
     Icon::Camera,
     Key::C,
     {Anchor::kTopRight, {-200, -116}, 56},
     Theme::kNight,
     RigExtra::ThirdPerson},
};

/// The weapon panel's ends, as on foot.
const RigControl kWeaponChange[] = {
    {"Select Previous Weapon", Icon::PreviousWeapon, Key::None, {Anchor::kLeft, {26, 0}, 52}},
    {"Select Next Weapon", Icon::NextWeapon, Key::None, {Anchor::kRight, {-26, 0}, 52}},
};

/// Keys of the help text that have no place on a phone's screen.
constexpr std::pair<std::string_view, Key> kKeysOnly[] = {
    {"Throw Grenade", Key::G},
    {"Select Next Grenade", Key::Backslash},
    {"Holster Weapon", Key::H},
    {"Drop Weapon", Key::Backspace},
    {"Toggle Flashlight", Key::L},
    {"Toggle Deadzone Aiming", Key::Z},
    {"Help", Key::F1},
    {"Main Menu", Key::F2},
    {"Pause", Key::Tab},
};

/// The guns that the pick-up pictures show, in the order of the hub's handlers.
constexpr Gun kPickUpPictures[] = {Gun::StampedSubmachineGun, Gun::AssaultRifle, Gun::ScopedBoltRifle,
                                   Gun::OfficerPistol};

Object& Hide(Object& object) {
    object.SetActive(false);
    return object;
}

Object& AddControl(Object& parent, const RigControl& control) {
    Object& button =
        AddRoundButton(parent, std::string(control.name), control.seat.spot(), control.icon, control.disc)
            .object();
    button.Add<TouchButton>(std::string(control.name));
    if (control.key != Key::None) BindKey(button, control.key);
    return button;
}

void AddControls(Object& controls, std::span<const RigExtra> extras) {
    AddLookPad(controls, "LookPad");
    Joystick& stick = AddJoystick(controls, "Stick", Spot::At(Anchor::kBottomLeft, {160, 160}, {220, 220}));
    stick.sidewaysAxis = "Joystick Move X";
    stick.forwardAxis = "Joystick Move Y";
    for (const std::span<const RigControl> group :
         {std::span<const RigControl>(kRightThumb), std::span<const RigControl>(kLeftThumb),
          std::span<const RigControl>(kTopRow)}) {
        for (const RigControl& control : group) {
            if (!control.extra || std::ranges::find(extras, *control.extra) != extras.end())
                AddControl(controls, control);
        }
    }
    Object& weapon = AddArea(controls, "WeaponChange", kWeaponPanel);
    for (const RigControl& control : kWeaponChange) AddControl(weapon, control);
    Object& keys = AddArea(controls, "Keys");
    // Nothing on the screen stands for these, so no finger could reach them: shown is enough.
    for (const auto& [name, key] : kKeysOnly) keys.Add<KeyButton>(std::string(name), key).worksCovered = true;
}

/// The game's grenade button, and the two offers that it takes away with the last grenade.
Object& AddGrenadeButton(Object& controls) {
    auto& offers = Object::Make("ButtonController").Add<ButtonController>();
    Button& refill = AddRoundButton(controls, "Refill", Spot::At(Anchor::kTopRight, {-336, -160}, {72, 72}),
                                    Icon::Ammunition, Theme::kOlive);
    offers.WatchAddButtonObj = refill.object();
    Button& health = AddRoundButton(controls, "LowHealth", Spot::At(Anchor::kTopLeft, {460, -38}, {52, 52}),
                                    Icon::Health, Theme::kBrick);
    offers.EarnHealthButtonObj = Hide(health.object());

    Button& grenade =
        AddRoundButton(controls, "Grenade", Seat{Anchor::kBottomRight, {-80, 296}}.spot(), Icon::Grenade);
    grenade.pressed.Add([] { PlayerWeapons::Instance->GernadeThrow(); });
    BindKey(grenade.object(), Key::Digit4);
    return grenade.object();
}

Object& AddPickUpButtons(Object& controls) {
    Object& group =
        Hide(AddArea(controls, "WeaponPickUp", Spot::Inside(Anchor::kBottom, {0, 40}, {260, 96})));
    AddImage(group, "Plate", Spot::Fill(), Skin::Rounded(), Theme::kNight.WithAlpha(0.5f));
    for (const char* name : {"Large", "Caption", "Spacer", "Small"}) {
        AddArea(group, name, Spot::Fill({12, 8}));
    }
    for (int shown : {0, 3}) {
        Object& pictures = *group.children()[shown + 1];
        for (const Gun gun : kPickUpPictures) {
            Hide(
                AddImage(pictures, std::string(ModelOf(gun).id), Spot::Fill(), GunPicture(gun), Theme::kPaper)
                    .object());
        }
    }
    // The use key takes it too.
    Button& take = AddRoundButton(*group.children()[2], "Take", Spot::At(Anchor::kRight, {-40, 0}, {72, 72}),
                                  Icon::PickUp, Theme::kOlive);
    take.pressed.Add([] { FPSPlayer::Instance->PickUpSighted(); });
    BindKey(take.object(), Key::F);
    return group;
}

/// The hint to press F1 and the list of keys that it opens, over the controls on a plate of its own.
Object& AddHelp() {
    Object& canvas = MakeCanvas("RigHelp", kHelpOrder);
    // On the left below the height of the objectives, so that the hint, shown while they are, stays clear of
    // them.
    const Vec2 corner{24, -250}, size{820, 450}, margin{20, 15};
    Object& plate = AddImage(canvas, "Plate", Spot::Inside(Anchor::kTopLeft, corner, size), Skin::Rounded(),
                             Theme::kNight.WithAlpha(0.75f))
                        .object();
    Label& label =
        AddHudLabel(canvas, "Help",
                    Spot::Inside(Anchor::kTopLeft, corner + Vec2{margin.x, -margin.y}, size - margin * 2.0f),
                    "", 18, Label::Align::Left);
    label.level = Label::Level::Top;
    label.object().Add<HelpText>().plate = Hide(plate);
    return label.object();
}

/// A panel's plate and icon come and go with its text, which the hub shows and hides.
class ShownWithText final : public Component {
public:
    Ref<Object> text, icon;

private:
    void OnLateFrame() override {
        Get<Image>()->SetEnabled(text->active());
        icon->SetActive(text->active());
    }
};

/// A readout on a plate behind an icon, as the other panels of play are drawn. Returns the text.
template <class Readout>
Object& AddReadout(Object& canvas, std::string name, const Spot& spot, Icon icon) {
    constexpr float kIconSize = 28, kInset = 12;
    Object& panel =
        AddImage(canvas, name + "Panel", spot, Skin::Rounded(), Theme::kNight.WithAlpha(0.5f)).object();
    Object& mark = AddImage(panel, "Icon", Spot::Inside(Anchor::kLeft, {kInset, 0}, Vec2{kIconSize}),
                            MarkerSprite(icon), Theme::kPaper)
                       .object();
    // Right of the icon, whatever the plate's size.
    const float left = 2 * kInset + kIconSize, right = kInset;
    Spot area = Spot::Fill({0, 4});
    area.offset.x = (left - right) / 2;
    area.size.x = -(left + right);
    Label& text = AddHudLabel(panel, std::move(name), area, "", kReadoutTextSize, Label::Align::Left);
    text.wraps = false;
    Object& label = text.object();
    label.Add<Readout>();
    auto& follower = panel.Add<ShownWithText>();
    follower.text = label;
    follower.icon = mark;
    return label;
}

Object& AddMark(Object& canvas, std::string name, Icon icon, float size, Color color) {
    return AddImage(canvas, std::move(name), Spot::At(Anchor::kCenter, {}, Vec2{size}), MarkerSprite(icon),
                    color)
        .object();
}

Object& AddFade(std::string name, Color color, int order) {
    Object& canvas = MakeCanvas(name + "Canvas", order);
    Object& image = AddImage(canvas, std::move(name), Spot::Fill(), nullptr, color).object();
    image.SetLayer(KitLayer::Overlay);
    return image;
}

}  // namespace

RigHud BuildRigHud(std::span<const RigExtra> extras) {
    RigHud hud;
    Object& canvas = MakeCanvas("RigHud", kReadoutsOrder);
    hud.canvas = canvas;
    hud.crosshair =
        AddMark(canvas, "Crosshair", Icon::Crosshair, kCrosshairSize, Theme::kPaper.WithAlpha(0.8f));
    hud.hitmarker = AddMark(canvas, "Hitmarker", Icon::Cross, kHitmarkerSize, Theme::kBrick);
    const Vec2 row{250, 44};
    hud.health = AddReadout<HealthText>(canvas, "Health", Spot::Inside(Anchor::kTopLeft, {18, -16}, row),
                                        Icon::Health);
    hud.hunger =
        AddReadout<HungerText>(canvas, "Hunger", Spot::Inside(Anchor::kTopLeft, {18, -66}, row), Icon::Timer);
    hud.thirst = AddReadout<ThirstText>(canvas, "Thirst", Spot::Inside(Anchor::kTopLeft, {18, -116}, row),
                                        Icon::Timer);
    // Between the ends of the weapon panel, where the buttons that change the weapon stand.
    Object& weapon = AddArea(canvas, "Weapon", kWeaponPanel);
    hud.ammunition = AddReadout<AmmoText>(weapon, "Ammunition", Spot::Fill({56, 0}), Icon::Ammunition);
    hud.help = AddHelp();

    Object& controls = MakeCanvas("RigControls", kControlsOrder);
    hud.controls = controls;
    AddControls(controls, extras);
    hud.grenadeButton = AddGrenadeButton(controls);
    hud.pickUpButtons = AddPickUpButtons(controls);

    hud.painFade = AddFade("PainFade", Theme::kBrick.WithAlpha(0.55f), kFadeOrder);
    hud.painFade->Add<PainFade>();
    hud.levelFade = AddFade("LevelFade", kBlack, kFadeOrder + 1);
    hud.levelFade->Add<LevelLoadFade>();
    return hud;
}

}  // namespace bw
