#include "content/hud/gunner_hud.h"

#include "content/interface/hud_widgets.h"
#include "content/interface/skins.h"
#include "content/interface/theme.h"
#include "engine/core/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/vehicles/mounted_gun/gun_controls.h"

namespace bw {
namespace {

using namespace Widgets;

constexpr int kControlsOrder = 5;
/// The gauge loses a frame's worth for each shot, and the gun fires about every fourth frame.
constexpr float kFramesPerShot = 4;
const Spot kFireSpot = Spot::At(Anchor::kBottomRight, {-180, 165}, Vec2{136});

void AddCrosshair(Object& canvas) {
    Object& mark = AddArea(canvas, "Crosshair", Spot::At(Anchor::kCenter, {}, {48, 48}));
    AddImage(mark, "Mark", Spot::Fill(), MarkerSprite(Icon::Crosshair), Theme::kPaper).takesPresses = false;
}

/// The gauge turns from green through gold to red as the barrel heats, so that a glance tells when to let go.
class HeatTint final : public Component {
    void OnLateFrame() override {
        Image& ring = *object().Get<Image>();
        const float left = ring.fill();
        ring.color = left > 0.5f ? Lerp(Theme::kGold, Theme::kHealthy, (left - 0.5f) * 2)
                                 : Lerp(Theme::kHostile, Theme::kGold, left * 2);
    }
};

CoolDownImageMachineGun& AddHeatGauge(Object& fire, float capacity) {
    Image& ring = AddImage(fire, "Heat", Spot::Fill(Vec2{-kRingMargin}), Skin::Ring(), Theme::kHealthy);
    ring.sweep = Image::Sweep::Clockwise;
    ring.takesPresses = false;
    ring.SetFill(1);  // It starts cool.
    ring.object().Add<HeatTint>();
    auto& gauge = ring.object().Add<CoolDownImageMachineGun>();
    gauge.speed = kFramesPerShot / capacity;
    return gauge;
}

}  // namespace

GunnerHud BuildGunnerHud(float capacity) {
    GunnerHud hud{BuildStatusHud()};
    hud.controls = MakeCanvas("Controls", kControlsOrder);
    Object& controls = *hud.controls;
    AddLookPad(controls, "Look");
    AddCrosshair(controls);
    Button& fire = AddRoundButton(controls, "Fire", kFireSpot, Icon::Fire, Theme::kBrick);
    fire.object().Add<FireMachineGun>();
    BindKey(fire.object(), Key::MouseLeft, kBelowRing);
    hud.heat = AddHeatGauge(fire.object(), capacity);
    return hud;
}

}  // namespace bw
