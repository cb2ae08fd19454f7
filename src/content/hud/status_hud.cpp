#include "content/hud/player_hud.h"
#include "content/interface/hud_widgets.h"
#include "content/interface/skins.h"
#include "content/interface/widgets.h"
#include "game/player/hud/pain_direction_indicator.h"
#include "game/player/hud/text_incrementer.h"

namespace bw {
namespace {

using namespace Widgets;

constexpr int kStatusOrder = 0;

/// The end of a slow bullet hides the head-shot banner's first child; the next head shot needs it back.
class ShowsFirstChild final : public Component {
    void OnEnabled() override { object().child(0).SetActive(true); }
};

PainDirectionIndicator& AddPainArrow(Object& canvas) {
    Object& owner = AddArea(canvas, "Pain");
    Object& arrow = AddArea(owner, "Arrow", Spot::At(Anchor::kCenter, {}, {1, 1}));
    AddIcon(arrow, "Arc", Spot::At(Anchor::kCenter, {0, -120}, {170, 170}), Icon::PainArc,
            Theme::kHostile.WithAlpha(0.85f))
        .object()
        .SetLocalEuler({0, 0, 180});
    arrow.SetActive(false);
    auto& pain = owner.Add<PainDirectionIndicator>();
    pain.arrow = arrow;
    return pain;
}

Object& AddHeadShotPanel(Object& canvas) {
    Object& panel = AddArea(canvas, "HeadShot", Spot::At(Anchor::kCenter, {0, -118}, {220, 64}));
    AddImage(panel, "Skull", Spot::Inside(Anchor::kLeft, {30, 0}, {60, 60}), MarkerSprite(Icon::HeadShot),
             Theme::kGold);
    Label& count = AddHudLabel(panel, "Count", Spot::Inside(Anchor::kLeft, {96, 0}, {90, 60}), "", 44,
                               Label::Align::Left);
    count.color = Theme::kGold;
    auto& counter = count.object().Add<TextIncrementer>();
    for (const float x : {-24.0f, 0.0f, 24.0f}) {
        Object& hole = AddImage(panel, "Hole", Spot::At(Anchor::kBottom, {x, -8}, {18, 18}),
                                MarkerSprite(Icon::Dot), Theme::kHostile)
                           .object();
        hole.SetActive(false);
        counter.BulletHolesObjs.emplace_back(hole);
    }
    panel.SetActive(false);
    panel.Add<ShowsFirstChild>();
    return panel;
}

}  // namespace

StatusHud BuildStatusHud() {
    Object& canvas = MakeCanvas("Status", kStatusOrder);
    StatusHud hud{.status = canvas};
    hud.blood =
        AddImage(canvas, "Blood", Spot::Fill(), Skin::Vignette(), Color::Hex(0xa80f08, 0.75f)).object();
    hud.blood->SetActive(false);
    hud.radar = AddRadar(canvas, "Radar");
    hud.pain = AddPainArrow(canvas);
    hud.headShot = AddHeadShotPanel(canvas);
    hud.map = AddMap(canvas, "Map", Spot::Inside(Anchor::kTopLeft, {18, -16}, {150, 150}));
    AddImage(canvas, "Heart", Spot::Inside(Anchor::kTopLeft, {176, -22}, {30, 30}),
             MarkerSprite(Icon::Health), Theme::kPaper);
    hud.health = AddBar(canvas, "Health", Spot::Inside(Anchor::kTopLeft, {212, -26}, {210, 22}));
    return hud;
}

}  // namespace bw
