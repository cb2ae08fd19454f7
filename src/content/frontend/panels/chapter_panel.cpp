/*
 * Builds the chapter selection: two cards that swap places above one shared play button, with an
 * arrow on each side and a row of pips. The carousel is made first, since the arrows bind to it,
 * and is then given the pictures, the cards and the buttons. Carousel::Counter is the state they
 * share: the ring around the pips and the play button read it each frame. It counts cards from 0,
 * while levels count from 1.
 */
#include "content/frontend/menu_kit.h"
#include "content/frontend/panels/panels.h"
#include "content/frontend/pictures/chapter_pictures.h"
#include "content/interface/skins.h"
#include "engine/animation/clip_player.h"
#include "game/frontend/canvas_panel_handler.h"
#include "game/frontend/chapters/chapters.h"
#include "game/frontend/chapters/level_button_handler.h"
#include "game/frontend/chapters/stages_selection_with_animation.h"
#include "game/frontend/fade_canvas.h"
#include "game/level/story/type_writer_effect.h"

namespace bw::Menu {
namespace {

using namespace Widgets;
using Carousel = StagesSelectionWithAnimation;

const Vec2 kCardSize{788, 440};
constexpr float kCardY = 34;
constexpr float kCardMargin = 14;
// Wider than a card, so that the card leaving and the one arriving stay 860 - 788 = 72 units apart
// as they slide.
constexpr float kSlideDistance = 860;
constexpr float kSlideSeconds = 0.4f;
constexpr float kArrowX = 490;
constexpr float kSecondsPerLetter = 0.03f;
/// From the centre of the panel; each card's play label comes to rest on the shared button.
const Vec2 kPlayPlace{0, -284};
const Vec2 kPlaySize{340, 76};

/// `from` and `to` are -1 for the left, 0 for the centre and 1 for the right.
ClipPtr Slide(const char* name, float from, float to) {
    // A card is opaque at the centre and clear at either side, so its opacity follows from its
    // place alone. With -1 and 0, it runs from 860 units left of its resting place to that place,
    // while its opacity goes from 0 to 1.
    return Clip(name, kSlideSeconds)
        .Move("", {{0, kRight * (from * kSlideDistance)}, {kSlideSeconds, kRight * (to * kSlideDistance)}})
        .Vary("", Opacity(), {{0, 1 - std::abs(from)}, {kSlideSeconds, 1 - std::abs(to)}})
        .Share();
}

// The shade and the plate reuse the spots of the picture and the play label, so they lie exactly
// over them. The lock starts switched off.
void AddLock(Object& card, const Spot& picture, const Spot& play) {
    Object& lock = AddArea(card, "Lock");
    Object& shade = AddImage(lock, "Shade", picture, nullptr, Theme::kNight.WithAlpha(0.7f)).object();
    AddIcon(shade, "Padlock", Centered({0, 24}, Vec2{120}), Icon::Lock);
    Localized(AddHudLabel(shade, "Reason", Centered({0, -76}, {680, 40}), "chapterlocked"));
    Object& plate = AddImage(lock, "Plate", play, Skin::Plate(), Theme::kSlate.Shaded(0.6f)).object();
    AddIcon(plate, "Padlock", Centered({}, Vec2{38}), Icon::Lock, Theme::kKhaki.Shaded(0.7f));
    lock.SetActive(false);
}

Object& AddCard(Object& panel, const char* name, bool centred) {
    Object& card = AddImage(panel, name, Centered({0, kCardY}, kCardSize), Skin::Panel()).object();
    card.Add<UiGroup>().SetAlpha(centred ? 1 : 0);
    // Both cards carry all four clips, so that either can leave or arrive on either side.
    card.Add<ClipPlayer>()
        .Add(Slide("CenterToRight", 0, 1))
        .Add(Slide("LeftToCenter", -1, 0))
        .Add(Slide("CenterToLeft", 0, -1))
        .Add(Slide("RightToCenter", 1, 0));

    const Spot picture = Spot::Inside(Anchor::kTop, {0, -kCardMargin}, kChapterPictureSize);
    Object& frame = AddArea(card, "Frame", picture);
    AddImage(frame, "Picture", Spot::Fill(), nullptr);
    Object& corner = AddArea(frame, "Corner", Spot::Inside(Anchor::kTopLeft, {22, -10}, {160, 100}));
    Label& number = AddTitle(corner, "Number", Spot::Fill(), "", 76);
    number.align = Label::Align::Left;
    number.outline = Theme::kNight.WithAlpha(0.8f);

    Object& footer = AddArea(card, "Footer", Spot::Inside(Anchor::kBottom, {0, kCardMargin}, {720, 66}));
    Localized(AddTitle(footer, "ChapterTitle", Spot::Fill(), "", 40));

    // The play place counts from the panel's centre, but a card's children count from the card's,
    // which is 34 higher: -284 - 34 = -318. That is below the card's lower edge, at -220.
    const Spot play = Centered(kPlayPlace - Vec2{0, kCardY}, kPlaySize);
    Localized(AddTitle(AddArea(card, "PlayLabel", play), "Text", Spot::Fill({20, 8}), "select", 34));
    AddLock(card, picture, play);
    return card;
}

/// A pip for each card: gold for a completed level, and ringed for the centred one.
void AddProgressPips(Object& panel) {
    // The pips are centred on the row's origin: five cards, say, would give -48, -24, 0, 24 and
    // 48. Completion is read once, while the panel is built.
    constexpr float kPitch = 24;
    Object& row = AddArea(panel, "Pips", Centered({0, -214}, {}));
    for (int card = 0; card < kCardCount; ++card) {
        const Color color = IsLevelCompleted(card + 1) ? Theme::kGold : Theme::kPaper.WithAlpha(0.35f);
        const float x = (static_cast<float>(card) - (kCardCount - 1) / 2.0f) * kPitch;
        AddImage(row, "Pip", Centered({x, 0}, Vec2{10}), Skin::Disc(), color);
    }
    // The ring is added after the pips, so that the row's children from 0 to kCardCount - 1 are
    // the pips and the card's number finds its own. A child put in before them would send the ring
    // to the wrong pip.
    const Ref<Placement> ring =
        AddImage(row, "Ring", Centered({}, Vec2{22}), Skin::Ring(), Theme::kPaper).Get<Placement>();
    row.Add<MenuHooks>().eachFrame = [ring] {
        ring->offset = ring->object().parent()->child(Carousel::Counter).Get<Placement>()->offset;
    };
}

Object& AddArrow(Carousel& carousel, const char* name, float x, Icon icon, void (Carousel::*move)()) {
    Button& arrow = AddRoundButton(carousel.object(), name, Centered({x, kCardY}, Vec2{104}), icon);
    arrow.clicked.Add(carousel, move);
    return arrow.object();
}

// The button has no words of its own: they are on the cards and slide with them, while the button
// stays put. The same handler is called whichever card is centred.
Object& AddPlayButton(Object& panel) {
    Button& play = AddTextButton(panel, "PlayChapter", Centered(kPlayPlace, kPlaySize), "", Theme::kOlive);
    play.clicked.Add(panel.Add<LevelButtonHandler>(), &LevelButtonHandler::CityLevel_1);
    // The last card is no level.
    play.object().Add<MenuHooks>().eachFrame = [link = Ref(play)] {
        link->usable = IsLevel(Carousel::Counter + 1);
    };
    return play.object();
}

}  // namespace

void AddChapterPanel(CanvasPanelHandler& panels) {
    Object& panel = AddChainPanel(panels.object(), "LevelSelection", 0.55f).object();
    AddHeader(panel, "chapters");
    AddBackButton(panel).clicked.Add(panels, &CanvasPanelHandler::LevelSelection_Back);
    panel.Add<TypeWriterEffect>().delay = kSecondsPerLetter;

    auto& carousel = panel.Add<Carousel>();
    for (int card = 0; card < kCardCount; ++card) carousel.StagesTextures.push_back(ChapterPicture(card));
    carousel.SelectButton = AddPlayButton(panel);
    // Both cards rest in the same place, so one of them has to start at opacity 0.
    carousel.FirstButton = AddCard(panel, "FirstCard", true);
    carousel.SecondButton = AddCard(panel, "SecondCard", false);
    carousel.PreviousButton =
        AddArrow(carousel, "PreviousChapter", -kArrowX, Icon::Back, &Carousel::PreviousButtonFunc);
    carousel.NextButton = AddArrow(carousel, "NextChapter", kArrowX, Icon::Next, &Carousel::NextButtonFunc);
    AddProgressPips(panel);
    panels.LevelSelection = panel;
}

}  // namespace bw::Menu
