/*
 * Builds the object tree of a briefing: a canvas with the spoken lines and a title card, and a set
 * of camera shots, tied together by one DialogueHandling. The lines are spread over three lists,
 * the speakers in Cast, the text slots and the camera positions. These keep the order of
 * settings.lines, though the tutorial's camera list starts one line later. BuildBriefing makes the
 * dialogue and its Cast before the panel, since the panel's parts are stored in them as they are
 * made. The On and Off clips are only registered here; nothing in this code plays them.
 */
#include "content/story/briefing.h"

#include "content/interface/hud_widgets.h"
#include "content/interface/skins.h"
#include "content/story/story_widgets.h"
#include "engine/animation/clip_player.h"
#include "engine/speech/speech.h"
#include "game/common/selected_level.h"
#include "game/frontend/chapters/chapters.h"
#include "game/level/services/localize.h"
#include "game/level/story/camera_positioning_according_to_dialogue.h"
#include "game/level/story/dialogue_handling.h"

namespace bw {
namespace {

using namespace Widgets;

const Vec2 kPanelSize{1040, 170};
const Vec2 kNextSize{170, 56};
constexpr float kPortraitSize = 190;
// The portrait ends at 20 + 190 = 210, so the text at 234 keeps a gap of 24.
constexpr float kTextLeft = kPortraitSize + 44;
constexpr float kMargin = 20;
constexpr float kFadeSeconds = 0.25f;
/// Next can be pressed while a line is still being typed, but does not ask for it.
constexpr float kWaitingAlpha = 0.45f;

/// Keeps the portrait and the heading on whoever speaks, and stops the voice with the briefing.
class Cast final : public Component {
public:
    std::vector<Speaker> speakers;
    Ref<Image> portrait;
    Ref<Localize> heading;

    void ShowSpeaker() {
        // Counter may run past the last line; the last speaker then stays, so with 3 speakers a
        // Counter of 3 still gives index 2. There must be at least one speaker, as size() - 1
        // would wrap round on an empty list.
        const size_t line = Get<DialogueHandling>()->Counter;
        const Speaker speaker = speakers[std::min(line, speakers.size() - 1)];
        portrait->sprite = PortraitOf(speaker);
        heading->LocalizeText(std::string(NameKeyOf(speaker)));
    }

private:
    void OnDisabled() override { Speech::Silence(); }
};

/// Gives the object the clips `name` + "On" and `name` + "Off", which fade and slide it.
void AddOnAndOff(Object& object, const std::string& name, float offAlpha, Vec3 offPlace,
                 Ref<Cast> cast = nullptr) {
    // The alpha starts where the Off clip ends, so the first On clip fades in without a jump.
    object.Add<UiGroup>().SetAlpha(offAlpha);
    Clip on(name + "On", kFadeSeconds);
    on.Vary("", GroupAlpha(), {{0, offAlpha}, {kFadeSeconds, 1}})
        .Move("", {{0, offPlace}, {kFadeSeconds, {}}});
    // The speaker changes at second 0, when the portrait is at alpha 0, so the swap is not seen.
    // One call sets both portrait and heading, which is why only the portrait's clip is given the
    // cast.
    if (cast) on.At(0, [cast](Object&) { cast->ShowSpeaker(); });
    Clip off(name + "Off", kFadeSeconds);
    off.Vary("", GroupAlpha(), {{0, 1}, {kFadeSeconds, offAlpha}})
        .Move("", {{0, {}}, {kFadeSeconds, offPlace}});
    object.Add<ClipPlayer>().Add(on.Share()).Add(off.Share());
}

void AddSpeaker(Object& panel, DialogueHandling& dialogue, Cast& cast) {
    const Spot seat = Spot::Inside(Anchor::kBottomLeft, {kMargin, kMargin}, Vec2{kPortraitSize});
    AddImage(panel, "Frame", seat, nullptr, Theme::kKhaki);
    Object& mount = AddArea(panel, "Mount", seat);
    AddImage(mount, "Back", Spot::Fill({3, 3}), nullptr, Theme::kNight);
    cast.portrait = AddImage(mount, "Portrait", Spot::Fill({3, 3}), nullptr);
    // Only the portrait fades; the frame and the back behind it stay in view between speakers.
    dialogue.ImageObj = cast.portrait->object();
    AddOnAndOff(*dialogue.ImageObj, "Image", 0, {}, cast);

    Label& heading =
        AddTitle(panel, "Heading", Spot::Inside(Anchor::kTopLeft, {kTextLeft, -14}, {600, 36}), "", 27);
    heading.align = Label::Align::Start;
    heading.color = Theme::kGold;
    // It has no key until ShowSpeaker gives it the speaker's name.
    cast.heading = heading.object().Add<Localize>();
    dialogue.HeadingObj = heading.object();
    AddOnAndOff(heading.object(), "Heading", 0, {-14, 0, 0});
}

void AddPanelOf(DialogueHandling& dialogue, Cast& cast) {
    Object& panel = AddPanel(dialogue.object(), "Panel", Spot::Inside(Anchor::kBottom, {0, 24}, kPanelSize));
    AddSpeaker(panel, dialogue, cast);

    Label& line = AddLabel(panel, "Line", Spot::Inside(Anchor::kTopLeft, {kTextLeft, -54}, {600, 100}), "",
                           Theme::kTextSize, Label::Align::Start);
    line.level = Label::Level::Top;
    line.object().Add<Localize>();
    dialogue.TextObj = line.object();

    Button& next = AddTextButton(panel, "Next", Spot::Inside(Anchor::kBottomRight, {-kMargin, 26}, kNextSize),
                                 "next", Theme::kOlive);
    Localized(next);
    next.clicked.Add(dialogue, &DialogueHandling::NextButton);
    BindKey(next.object(), Key::Enter);
    dialogue.NextButtonObj = next.object();
    AddOnAndOff(next.object(), "Next", kWaitingAlpha, {});
}

/// Opens from black on the first shot, with the chapter's title.
Object& AddTitleCard(Object& canvas, const BriefingSettings& settings) {
    Object& card = AddArea(canvas, "TitleCard");
    AddImage(card, "Dark", Spot::Fill(), nullptr, kBlack).object().Add<UiGroup>();
    AddLetterbox(card);
    Object& words = AddArea(card, "Words");
    words.Add<UiGroup>();
    AddImage(words, "Band", Spot::At(Anchor::kCenter, {}, {1200, 170}), Skin::Banner(),
             Theme::kNight.WithAlpha(0.7f));
    // With a place the title moves up by 22: it then reaches down to 22 - 38 = -16, and the place
    // line at -42 reaches up to -24, which leaves 8 between them.
    const float raised = settings.placeKey.empty() ? 0 : 22;
    Localized(AddTitle(words, "Chapter", Spot::At(Anchor::kCenter, {0, raised}, {900, 76}),
                       TitleKeyOfCard(settings.level - 1), 58));
    Localized(AddLabel(words, "Place", Spot::At(Anchor::kCenter, {0, -42}, {900, 36}), settings.placeKey))
        .color = Theme::kGold;

    Clip open("Open", 3);
    // The dark lifts within 1.2 seconds while the words stay until 2.6, so the first shot is
    // already visible behind them.
    open.Vary("Dark", GroupAlpha(), {{0, 1}, {1.2f, 0}})
        .Vary("Words", GroupAlpha(), {{0, 0}, {0.4f, 1}, {2.6f, 1}, {3, 0}});
    card.Add<ClipPlayer>().Add(open.Share()).playOnEnable = "Open";
    return card;
}

Object& AddCameraMoves(Object& root, const BriefingSettings& settings) {
    auto& positions = root.AddChild("CameraPositions").Add<CameraPositioningAccordingToDialogue>();
    positions.CameraObj = AddStoryCamera(root);
    for (const BriefingLine& line : settings.lines) {
        positions.DialoguePositions.emplace_back(
            AddShot(positions.object(), line.shot, *positions.CameraObj));
    }
    if (settings.level == kTutorialLevel) {  // There the list begins with the second line.
        positions.DialoguePositions.front()->SetActive(true);
        positions.DialoguePositions.erase(positions.DialoguePositions.begin());
    }
    return positions.object();
}

}  // namespace

Object& BuildBriefing(const BriefingSettings& settings) {
    Object& root = Object::Make("Briefing");
    Object& canvas = MakeCanvas("Dialogue", kStoryCanvasOrder);
    canvas.AttachTo(root);
    AddVeil(canvas, "Veil", 0);

    auto& dialogue = AddArea(canvas, "Text").Add<DialogueHandling>();
    AddTypewriter(dialogue.object());
    auto& cast = dialogue.object().Add<Cast>();
    for (const BriefingLine& line : settings.lines) cast.speakers.push_back(line.speaker);
    AddPanelOf(dialogue, cast);
    // It waits under the title card for the first line, out of reach of a press in the frame it appears.
    dialogue.object().child(0).SetActive(false);

    // The slots are made empty, one for each line; the words themselves are not set here.
    dialogue.Text.resize(settings.lines.size());
    dialogue.Loading = AddTitleCard(canvas, settings);
    dialogue.CameraObjPos = AddCameraMoves(root, settings);
    dialogue.DeactiveCustsceneAutomaticaly = settings.timeLimit > 0;
    dialogue.Time = settings.timeLimit;
    dialogue.TovrinCanvas = settings.controls;
    dialogue.MainCameraObj = settings.playCamera;
    dialogue.ObjectWhichYouWantToDisable = settings.hidden;
    dialogue.ShowHud(false);
    dialogue.ShowTouchControls(false);
    return root;
}

}  // namespace bw
