#include "content/hud/tank_hud.h"

#include "content/interface/hud_widgets.h"
#include "content/interface/skins.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/clip.h"
#include "engine/animation/graph.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/common/layers.h"
#include "game/vehicles/tanks/tank_hud.h"

namespace bw {
namespace {

using namespace Widgets;

constexpr int kControlsOrder = 5;
constexpr float kGunsightFieldOfView = 22;
/// A thumb is never quite straight, and the drive brakes while either axis is exactly 0.
constexpr float kKeyDrift = 0.02f;
const Spot kFireSpot = Spot::At(Anchor::kBottomRight, {-180, 165}, Vec2{136});
const Spot kAimSpot = Spot::At(Anchor::kBottomRight, {-330, 110}, Vec2{86});

/// The gauge round the fire button fills while the cannon reloads, and swells once when it is ready.
CooldownImage& AddReloadGauge(Object& fire, float reloadSeconds) {
    Image& ring = AddImage(fire, "Reload", Spot::Fill(Vec2{-kRingMargin}), Skin::Ring(), Theme::kGold);
    ring.sweep = Image::Sweep::Clockwise;
    ring.takesPresses = false;
    ring.SetFill(0);  // The cannon fires only while it is exactly empty.
    auto& gauge = ring.object().Add<CooldownImage>();
    gauge.speed = 1 / reloadSeconds;

    Clip pulse("Scaling", 0.3f);
    pulse.Scale("", {{0, Vec3{1}}, {0.12f, Vec3{1.18f}}, {0.3f, Vec3{1}}});
    fire.Add<AnimationController>().graph = GraphOfClips({pulse.Share()}, true);
    return gauge;
}

Object& AddGunsight(Object& canvas) {
    Object& sight = AddArea(canvas, "Gunsight");
    AddImage(sight, "Shade", Spot::Fill(), Skin::Vignette(), kBlack.WithAlpha(0.85f)).takesPresses = false;
    for (const Vec2& size : {Vec2{2, 180}, Vec2{240, 2}}) {
        AddImage(sight, "Line", Spot::At(Anchor::kCenter, {}, size), nullptr, kBlack.WithAlpha(0.8f))
            .takesPresses = false;
    }
    for (int mark = 1; mark <= 3; ++mark) {
        const float y = -22.0f * static_cast<float>(mark);
        AddImage(sight, "Range", Spot::At(Anchor::kCenter, {0, y}, {30.0f - 6 * mark, 2}), nullptr,
                 kBlack.WithAlpha(0.8f))
            .takesPresses = false;
    }
    sight.SetActive(false);
    return sight;
}

Object& AddCursor(Object& canvas) {
    Object& cursor = AddArea(canvas, "Cursor", Spot::At(Anchor::kCenter, {}, {40, 40}));
    AddImage(cursor, "Mark", Spot::Fill(), MarkerSprite(Icon::Crosshair), Theme::kPaper).takesPresses = false;
    return cursor;
}

}  // namespace

TankHud BuildTankHud(Object& camera, float reloadSeconds) {
    TankHud hud{BuildStatusHud()};
    hud.controls = MakeCanvas("Controls", kControlsOrder);
    Object& controls = *hud.controls;
    auto& handler = controls.Add<TankButtonHandler>();
    hud.buttons = handler;

    Object& gunsight = AddGunsight(controls);
    AddLookPad(controls, "Look");
    Object& cursor = AddCursor(controls);
    Joystick& stick = AddJoystick(controls, "Stick", Spot::Inside(Anchor::kBottomLeft, {50, 40}, {220, 220}));
    stick.keyDrift = kKeyDrift;
    AddKeyCaption(stick.object(), "W A S D");

    Button& fire = AddRoundButton(controls, "Fire", kFireSpot, Icon::Fire, Theme::kBrick);
    fire.pressed.Add(handler, &TankButtonHandler::FireButton);
    BindKey(fire.object(), Key::MouseLeft, kBelowRing);
    hud.reload = AddReloadGauge(fire.object(), reloadSeconds);

    Button& aim = AddRoundButton(controls, "Aim", kAimSpot, Icon::Scope);
    aim.pressed.Add(handler, &TankButtonHandler::AimButton);
    BindKey(aim.object(), Key::MouseRight);

    AimButtonInfo& info = handler.aimButtoninfo;
    info.AimImage = gunsight;
    info.CameraObj = camera;
    info.Cursor = cursor;
    info.AimFOV = kGunsightFieldOfView;
    handler.DefaultLayer = camera.Get<Camera>()->layers;
    handler.AimLayer = LayerMask::AllBut({Layer::PlayerSide, Layer::PlayerModel});
    handler.AimActiveAndDeactiveObjs = {stick.object()};
    return hud;
}

}  // namespace bw
