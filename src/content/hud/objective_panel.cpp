#include "content/hud/objective_panel.h"

#include "content/interface/localized.h"
#include "content/interface/skins.h"
#include "content/interface/widgets.h"
#include "engine/text/text_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "game/level/objectives/objective_counters.h"
#include "game/level/objectives/timer_class.h"

namespace bw {
namespace {

using namespace Widgets;

constexpr int kCanvasOrder = 1;
constexpr float kBriefingSeconds = 5;
constexpr float kPanelWidth = 400;
constexpr float kTitleHeight = 46;
constexpr float kLineHeight = 36;
constexpr float kMargin = 20;
constexpr float kBoxSize = 24;
constexpr float kLineTextSize = 21;
const Vec2 kPanelPlace{0, -72};
const Vec2 kFirstReadout{176, -60};
const Vec2 kReadoutSize{116, 36};

/// Hides the panel once the player has had time to read it, and at once when it has no lines but its title.
class Briefing final : public Component {
    void OnStart() override {
        if (object().child(0).childCount() > 1) {
            Schedule(&Briefing::End, kBriefingSeconds);
        } else {
            End();
        }
    }
    void End() { object().SetActive(false); }
};

/// Sets every line in the size of the one that has to shrink most to fit, so that no line stands out.
class EvenLines final : public Component {
public:
    std::vector<Ref<Label>> labels;

private:
    void OnLateFrame() override {
        float size = kLineTextSize;
        for (const Ref<Label>& label : labels) {
            if (label->text().empty()) continue;
            const Vec2 room = Ui::SizeOf(label->object());
            size = std::min(size, LayOutText({label->text(), label->typeface, kLineTextSize, room.x, room.y,
                                              label->wraps})
                                      ->size);
        }
        for (const Ref<Label>& label : labels) label->size = size;
    }
};

Label& AddGauge(Object& canvas, std::string name, const Spot& spot, Icon icon, float textSize) {
    Image& plate = AddImage(canvas, std::move(name), spot, Skin::Rounded(), Theme::kNight.WithAlpha(0.5f));
    const float side = spot.size.y - 8;
    AddIcon(plate.object(), "Icon", Spot::Inside(Anchor::kLeft, {8, 0}, {side, side}), icon, Theme::kGold);
    return AddHudLabel(plate.object(), "Number",
                       Spot::Inside(Anchor::kRight, {-6, 0}, spot.size - Vec2{side + 16, 0}), "", textSize);
}

}  // namespace

ObjectivePanel::ObjectivePanel() : canvas_(MakeCanvas("Objectives", kCanvasOrder)) {
    canvas_->Get<Canvas>()->receivesPointer = false;
    panel_ = AddPanel(*canvas_, "Panel",
                      Spot::Inside(Anchor::kTop, kPanelPlace, {kPanelWidth, kTitleHeight + 14}));
    panel_->Add<Briefing>();
    lines_ = AddArea(*panel_, "Lines");
    lines_->Add<EvenLines>();
    // A hostage point counts the lines with their heading, to see whether it is the only objective.
    Localized(AddTitle(*lines_, "Title",
                       Spot::Inside(Anchor::kTop, {0, -10}, {kPanelWidth - 2 * kMargin, 32}), "objectives",
                       26))
        .color = Theme::kGold;
}

ObjectivePanel::Line ObjectivePanel::AddLine(std::string text, TickPlace place) {
    const float top = kTitleHeight + kLineHeight * static_cast<float>(ticks_.size());
    panel_->Get<Placement>()->size.y += kLineHeight;
    const Spot box =
        Spot::At(Anchor::kTopLeft, {kMargin + kBoxSize / 2, -top - kLineHeight / 2}, Vec2{kBoxSize});
    Object& entry = AddImage(*lines_, "Line", box, Skin::Rounded(), Theme::kSlate).object();

    const Vec2 room{kPanelWidth - 2 * kMargin - kBoxSize - 12, kLineHeight};
    Label& label = AddLabel(entry, "Text", Spot::Inside(Anchor::kLeft, {kBoxSize + 12, 0}, room),
                            std::move(text), kLineTextSize, Label::Align::Start);
    lines_->Get<EvenLines>()->labels.emplace_back(label);
    Object& tick = AddImage(entry, "Tick", Spot::At(Anchor::kCenter, {3, 3}, Vec2{kBoxSize + 10}),
                            MarkerSprite(Icon::Tick), Theme::kHealthy)
                       .object();
    tick.SetSiblingIndex(place == TickPlace::First ? 0 : 1);
    tick.SetActive(false);

    ticks_.emplace_back(tick);
    for (const Ref<ObjectiveCounter>& counter : counters_) counter->AllObjectivesCompletes = ticks_;
    return {entry, tick, label};
}

Label& ObjectivePanel::AddReadout(Icon icon) {
    const Vec2 place = kFirstReadout - Vec2{0, (kReadoutSize.y + 6) * static_cast<float>(readouts_++)};
    return AddGauge(*canvas_, "Readout", Spot::Inside(Anchor::kTopLeft, place, kReadoutSize), icon,
                    Theme::kTextSize);
}

void ObjectivePanel::Await(ObjectiveCounter& counter) {
    counters_.emplace_back(counter);
    counter.AllObjectivesCompletes = ticks_;
}

ObjectivePanel::Line ObjectivePanel::TrackLine(ObjectiveCounter& counter, std::string text) {
    Await(counter);
    return AddLine(std::move(text), TickPlace::Second);
}

ObjectivePanel::Line ObjectivePanel::Track(KillCounter& counter, std::string text, Icon icon) {
    const Line line = TrackLine(counter, std::move(text));
    counter.KillAllEnemies = true;
    counter.ObjectiveKillAllEnemies = line.entry;
    counter.EnemyLeft = AddReadout(icon);
    return line;
}

ObjectivePanel::Line ObjectivePanel::Track(EggCount& counter, std::string text) {
    const Line line = TrackLine(counter, std::move(text));
    counter.ObjectiveDestroyAllEggs = line.entry;
    counter.EggLeft = AddReadout(Icon::Egg);
    return line;
}

TimerClass& ObjectivePanel::AddTimer(int seconds) {
    Label& text =
        AddGauge(*canvas_, "Timer", Spot::Inside(Anchor::kTop, {0, -16}, {140, 44}), Icon::Timer, 30);
    auto& timer = text.object().Add<TimerClass>();
    timer.time = static_cast<float>(seconds);
    timer.txt = text;
    return timer;
}

}  // namespace bw
