#include "content/hud/player_hud.h"

#include "content/interface/hud_widgets.h"
#include "content/interface/skins.h"
#include "content/interface/widgets.h"
#include "content/weapons/gun_models.h"
#include "content/weapons/gun_picture.h"
#include "engine/core/strings.h"
#include "engine/ui/canvas.h"
#include "game/player/hud/button_controller.h"
#include "game/player/hud/crosshair.h"
#include "game/player/hud/fire_button.h"
#include "game/player/input_handler.h"
#include "game/player/takedowns/melee_attack.h"
#include "game/player/weapons/handle_shooting.h"

namespace bw {
namespace {

using namespace Widgets;
using Buttons = ButtonController;

constexpr int kControlsOrder = 5;
constexpr int kSlowMotionUses = 3;
constexpr float kWidestScope = 24;
constexpr float kNarrowestScope = 5;

/// A round button under the right thumb, by its centre from the lower right corner.
struct Seat {
    Vec2 center;
    float size = 76;

    Spot spot() const { return Spot::At(Anchor::kBottomRight, center, Vec2{size}); }
};

const Seat kFireSeat{{-180, 165}, 136};
const Seat kDiveSeat{{-62, 72}, 92};
const Seat kReloadSeat{{-300, 68}};
const Seat kZoomSeat{{-312, 190}};
const Seat kWeaponExtraSeat{{-398, 68}};  ///< The scope or the second pistol.
const Seat kRunSeat{{-54, 190}};
const Seat kSlowMotionSeat{{-80, 296}};
const Seat kTakedownSeat{{-200, 306}, 92};
const Seat kBombSeat{{-312, 300}};

Object& AddAction(Object& parent, std::string name, const Spot& spot, Icon icon, Key key,
                  std::function<void()> action, Color disc = Theme::kNight) {
    Button& button = AddRoundButton(parent, std::move(name), spot, icon, disc);
    button.pressed.Add(std::move(action));
    BindKey(button.object(), key);
    return button.object();
}

std::function<void()> Call(void (Buttons::*handler)()) {
    return [handler] { (*Buttons::Instance.*handler)(); };
}

Object& Hide(Object& object) {
    object.SetActive(false);
    return object;
}

void AddFireButtons(PlayerHud& hud) {
    const auto add = [&](std::string name, const Spot& spot) -> Object& {
        Object& button =
            AddRoundButton(*hud.inPlay, std::move(name), spot, Icon::Fire, Theme::kBrick).object();
        button.Add<FireButton>();
        return button;
    };
    Object& fire = add("Fire", kFireSeat.spot());
    BindKey(fire, Key::MouseLeft);
    hud.secondFireButton = Hide(add("SecondFire", Spot::At(Anchor::kBottomLeft, {110, 370}, {104, 104})));
}

void AddMoveButtons(PlayerHud& hud, Buttons& buttons) {
    Object& moves = AddArea(*hud.inPlay, "Moves");
    buttons.JumpButtonObj =
        AddAction(moves, "Dive", kDiveSeat.spot(), Icon::DiveForward, Key::Space, Call(&Buttons::JumpButton));
    buttons.Forword = ButtonFace(Icon::DiveForward);
    buttons.Back = ButtonFace(Icon::DiveBack);
    buttons.Left = ButtonFace(Icon::DiveRight);  // The rules name the side faces crosswise.
    buttons.Right = ButtonFace(Icon::DiveLeft);
    buttons.GetUpButtonObj = Hide(
        AddAction(moves, "GetUp", kDiveSeat.spot(), Icon::GetUp, Key::Space, Call(&Buttons::GetUpButton)));

    buttons.RunButtonObj =
        AddAction(moves, "Run", kRunSeat.spot(), Icon::Run, Key::LeftShift, Call(&Buttons::RunButton));
    buttons.RunTexture = ButtonFace(Icon::Run);
    buttons.WalkTexture = ButtonFace(Icon::Walk);
    hud.hiddenInCover = {buttons.JumpButtonObj};
    hud.hiddenWhileScoped.emplace_back(moves);
}

void AddSlowMotionButton(Object& parent, Buttons& buttons) {
    Button& button = AddRoundButton(parent, "SlowMotion", kSlowMotionSeat.spot(), Icon::SlowMotion);
    button.pressed.Add(Call(&Buttons::TimeButton));
    Object& object = button.object();
    AddHudLabel(object, "Uses", Spot::At(Anchor::kTopRight, {-8, -8}, {30, 28}), ToText(kSlowMotionUses), 22);
    Image& gauge = AddImage(object, "Gauge", Spot::Fill(), Skin::Ring(), Theme::kGold);
    gauge.sweep = Image::Sweep::Clockwise;
    Hide(gauge.object());
    BindKey(object, Key::T);
    buttons.TimeButtonObj = object;
}

void AddSightButtons(PlayerHud& hud, Buttons& buttons) {
    Object& controls = *hud.inPlay;
    // Made before the zoom, so that the right mouse button is the scope's whenever there is one.
    buttons.SniperZoomButton =
        Hide(AddAction(controls, "Scope", kWeaponExtraSeat.spot(), Icon::Scope, Key::MouseRight,
                       [] { InputHandler::Instance->SniperActive(); }));
    Slider& zoom = AddSlider(controls, "ScopeZoom", Spot::Inside(Anchor::kRight, {-150, 110}, {48, 220}),
                             kWidestScope, kNarrowestScope, 16);
    zoom.changed.Add(buttons, &Buttons::SniperFOV);
    zoom.object().Add<WheelBinding>();
    buttons.SniperSlider = Hide(zoom.object());

    buttons.ZoomButtonObj = AddAction(controls, "Zoom", kZoomSeat.spot(), Icon::ZoomIn, Key::MouseRight,
                                      Call(&Buttons::ZoomButton));
    buttons.ZoomIn = ButtonFace(Icon::ZoomIn);
    buttons.ZoomOut = ButtonFace(Icon::ZoomOut);
    hud.hiddenWhileScoped.push_back(buttons.ZoomButtonObj);
}

void AddWeaponPanel(PlayerHud& hud) {
    Object& panel = AddArea(*hud.inPlay, "Weapon", Spot::Inside(Anchor::kTopRight, {-104, -14}, {300, 88}));
    AddImage(panel, "Plate", Spot::Fill({56, 0}), Skin::Rounded(), Theme::kNight.WithAlpha(0.5f));
    hud.weaponPictures = AddArea(panel, "Pictures", Spot::Inside(Anchor::kTop, {0, -6}, kGunPictureSize));
    for (int slot = 0; slot < kGunCount; ++slot) {
        const auto gun = static_cast<Gun>(slot);
        Hide(AddImage(*hud.weaponPictures, std::string(ModelOf(gun).id), Spot::Fill(), GunPicture(gun),
                      Theme::kPaper)
                 .object());
    }
    hud.ammunition =
        AddHudLabel(panel, "Ammunition", Spot::Inside(Anchor::kBottom, {0, 2}, {170, 30}), "").object();

    Object& change = AddArea(panel, "Change");
    const Vec2 size{52, 52};
    AddAction(change, "PreviousWeapon", Spot::Inside(Anchor::kLeft, {}, size), Icon::PreviousWeapon, Key::Z,
              Call(&Buttons::PreviousButton));
    AddAction(change, "NextWeapon", Spot::Inside(Anchor::kRight, {}, size), Icon::NextWeapon, Key::Q,
              Call(&Buttons::NextButton));
    hud.hiddenWhileScoped.emplace_back(change);
}

/// The buttons that show only when they are of use.
void AddOffers(PlayerHud& hud, Buttons& buttons) {
    Object& controls = *hud.inPlay;
    buttons.TwoGunButtonObj = Hide(AddAction(controls, "SecondPistol", kWeaponExtraSeat.spot(),
                                             Icon::TwinPistols, Key::X, Call(&Buttons::SecondGunButton)));
    buttons.StealthKillObj = Hide(AddAction(controls, "Stealth", kTakedownSeat.spot(), Icon::Knife, Key::F,
                                            Call(&Buttons::StealthKillButton), Theme::kOlive));
    hud.meleeButton = Hide(AddAction(
        controls, "Melee", kTakedownSeat.spot(), Icon::Melee, Key::F,
        [] { MeleeAttack::Instance->MeeleAttackButtonFunc(); }, Theme::kOlive));
    buttons.BombBlastButtonObj = Hide(AddAction(controls, "Detonate", kBombSeat.spot(), Icon::Bomb, Key::B,
                                                Call(&Buttons::BlastBomb), Theme::kBrick));
    buttons.WatchAddButtonObj =
        AddAction(controls, "Refill", Spot::At(Anchor::kTopRight, {-254, -150}, {72, 72}), Icon::Ammunition,
                  Key::V, Call(&Buttons::WatchAddButton), Theme::kOlive);
    buttons.EarnHealthButtonObj =
        Hide(AddAction(controls, "LowHealth", Spot::At(Anchor::kTopLeft, {460, -38}, {52, 52}), Icon::Health,
                       Key::H, Call(&Buttons::GainHealthButton), Theme::kBrick));

    Object& countdown =
        Hide(AddArea(*hud.controls, "Countdown", Spot::Inside(Anchor::kBottom, {0, 120}, {130, 48})));
    AddImage(countdown, "Bomb", Spot::Inside(Anchor::kLeft, {}, {44, 44}), MarkerSprite(Icon::Bomb),
             Theme::kHostile);
    buttons.BombRemainingTime =
        AddHudLabel(countdown, "Seconds", Spot::Inside(Anchor::kRight, {}, {80, 48}), "", 38);
}

void AddCrosshair(PlayerHud& hud) {
    Object& sights = AddArea(*hud.inPlay, "Sights");
    Object& mark = AddArea(sights, "Crosshair", Spot::At(Anchor::kCenter, {}, {1, 1}));
    const auto stroke = [&](Vec2 size) -> Image& {
        Image& edge = AddImage(mark, "Stroke", Spot::At(Anchor::kCenter, {}, size + 2.0f), nullptr,
                               Theme::kNight.WithAlpha(0.6f));
        AddImage(edge.object(), "Core", Spot::Fill({1, 1}), nullptr, Theme::kPaper);
        return edge;
    };
    auto& crosshair = mark.Add<Crosshair>();
    crosshair.defaultSpread = 13;
    for (const Vec2& way : {Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}}) {
        crosshair.parts.push_back({stroke(glm::abs(way) * 8.0f + 2.0f), way});
    }
    stroke({2, 2});
    hud.crosshair = mark;
    hud.hiddenWhileScoped.emplace_back(sights);

    Object& cursor = Hide(Object::Make("TargetCursor"));
    cursor.Add<Canvas>().pinnedWithin = kInfinity;
    AddImage(cursor, "Lock", Spot::At(Anchor::kCenter, {}, {64, 64}), MarkerSprite(Icon::TargetLock),
             Theme::kHostile);
    hud.targetCursor = cursor;
}

}  // namespace

PlayerHud BuildPlayerHud() {
    PlayerHud hud{BuildStatusHud()};
    hud.controls = MakeCanvas("Controls", kControlsOrder);
    auto& buttons = hud.controls->Add<Buttons>();
    Object& controls = AddArea(*hud.controls, "InPlay");
    hud.inPlay = controls;
    hud.buttons = buttons;

    hud.hiddenWhileScoped.emplace_back(AddLookPad(controls, "Look").object());
    hud.scopePad = Hide(AddLookPad(controls, "ScopeLook").object());
    AddCrosshair(hud);
    AddKeyCaption(
        AddJoystick(controls, "Stick", Spot::Inside(Anchor::kBottomLeft, {50, 40}, {220, 220})).object(),
        "W A S D");
    AddFireButtons(hud);
    AddMoveButtons(hud, buttons);
    AddSlowMotionButton(controls, buttons);
    AddSightButtons(hud, buttons);
    AddAction(controls, "Reload", kReloadSeat.spot(), Icon::Reload, Key::R,
              [] { HandleShooting::Instance->ReloadButton(); });
    AddWeaponPanel(hud);
    AddOffers(hud, buttons);
    return hud;
}

}  // namespace bw
