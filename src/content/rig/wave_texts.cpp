#include "content/rig/wave_texts.h"

#include <string>
#include <utility>

#include "content/interface/widgets.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "game/fpskit/npcs/wave_manager.h"

namespace bw {
namespace {

const Color kWaveTextColor = Color::Hex(0xf2e6c4);
const Color kShadowColor{0, 0, 0, 0.8f};
const Vec2 kShadowOffset{2, -2};

// The counter stays under the ammunition; the countdown and the calls stand below the crosshair, clear of the
// objectives, which show at the top whenever a point is reached.
constexpr float kCounterSize = 26, kCallSize = 40;
const Vec2 kCounterPlace{-24, -134}, kCounterBox{420, 36};
const Vec2 kCallPlace{0, -64}, kCallBox{720, 64};

/// A line of text with its shadow behind it, a little down and to the right.
template <class Text>
std::pair<Ref<Text>, Ref<Text>> AddWaveLine(Object& canvas, const std::string& name, const Spot& spot,
                                            float size, Label::Align align) {
    std::pair<Ref<Text>, Ref<Text>> made;
    for (const bool shadow : {true, false}) {
        Spot place = spot;
        if (shadow) place.offset += kShadowOffset;
        Label& label = Widgets::AddHudLabel(canvas, name + (shadow ? " Shadow" : ""), place, "", size, align);
        auto& text = label.object().Add<Text>();
        text.textColor = shadow ? kShadowColor : kWaveTextColor;
        (shadow ? made.second : made.first) = text;
    }
    return made;
}

}  // namespace

Object& AddWaveTexts(WaveManager& manager, Object& canvas) {
    Object& lines = canvas.AddChild("Wave Texts");
    std::tie(manager.WaveText, manager.WaveTextShadow) =
        AddWaveLine<WaveText>(lines, "Wave", Spot::Inside(Anchor::kTopRight, kCounterPlace, kCounterBox),
                              kCounterSize, Label::Align::Right);
    std::tie(manager.WarmupText, manager.WarmupTextShadow) =
        AddWaveLine<WarmupText>(lines, "Warmup", Spot::Inside(Anchor::kCenter, kCallPlace, kCallBox),
                                kCallSize, Label::Align::Center);
    return lines;
}

}  // namespace bw
