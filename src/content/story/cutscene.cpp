/*
 * Builds a cutscene as one timeline: each shot's camera move and caption share a time span on a
 * Sequencer, and the spans follow one another without gaps. Both ways out, the Skip button and the
 * End object after the last shot, lead to the root's SkipCutscene, which holds the root to switch
 * off and the next object to switch on.
 */
#include "content/story/cutscene.h"

#include "content/interface/hud_widgets.h"
#include "content/story/story_widgets.h"
#include "engine/addons/sequencer/sequencer.h"
#include "engine/animation/clip_player.h"
#include "game/level/story/skip_cutscene.h"

namespace bw {
namespace {

using namespace Widgets;

constexpr float kFadeSeconds = 0.5f;

Object& Hide(Object& object) {
    object.SetActive(false);
    return object;
}

/// Fades the picture in at the start and out at the end.
void AddFades(Object& canvas, float seconds) {
    Object& dark = AddImage(canvas, "Dark", Spot::Fill(), nullptr, kBlack).object();
    dark.Add<UiGroup>();
    // A third at most, so that the two fades never overlap: 0.9 seconds give fades of 0.3, and 6
    // seconds the full 0.5.
    const float fade = std::min(kFadeSeconds, seconds / 3);
    Clip fades("Fades", seconds);
    fades.Vary("", GroupAlpha(), {{0, 1}, {fade, 0}, {seconds - fade, 0}, {seconds, 1}});
    dark.Add<ClipPlayer>().Add(fades.Share()).playOnEnable = "Fades";
}

Object& AddSkipButton(Object& canvas, SkipCutscene& skip) {
    Button& button =
        AddTextButton(canvas, "Skip", Spot::Inside(Anchor::kTopRight, {-24, -14}, {190, 56}), "skip");
    Localized(button);
    button.clicked.Add(skip, &SkipCutscene::SkipCutsceneFunc);
    BindKey(button.object(), Key::Enter);
    return Hide(button.object());
}

}  // namespace

Object& BuildCutscene(int level, const std::vector<CutsceneShot>& shots, Object& next) {
    Object& root = Object::Make("Cutscene");
    auto& skip = root.Add<SkipCutscene>();
    skip.ObjectWhichYouWantToDeactive = {root};
    skip.ObjectWhichYouWantToActive = {Hide(next)};

    Object& canvas = MakeCanvas("Captions", kStoryCanvasOrder);
    canvas.AttachTo(root);
    AddVeil(canvas, "Veil", 0);
    Object& lowerBar = AddLetterbox(canvas);
    Object& camera = AddStoryCamera(root);

    auto& sequencer = root.Add<Sequencer>();
    float time = 0;
    for (const CutsceneShot& shot : shots) {
        // Takes the old time as the start and moves time on: shots of 4 and 3 seconds get 0 to 4
        // and 4 to 7.
        const float from = std::exchange(time, time + shot.shot.seconds);
        Label& caption = Localized(AddLabel(lowerBar, "Caption", Spot::Fill({60, 8}), shot.captionKey, 26));
        sequencer.spans.push_back({AddShot(root, shot.shot, camera), from, time});
        sequencer.spans.push_back({Hide(caption.object()), from, time});
    }
    // Its span starts when the last shot ends, at 7 for shots of 4 and 3 seconds.
    Object& end = Hide(root.AddChild("End"));
    end.Add<CallingSkipButtonFunction>().SkipFunctionObj = root;
    sequencer.spans.push_back({end, time});

    AddFades(canvas, time);
    skip.LevelsCutsceneSkipButtons.at(SkipCutscene::SlotOf(level).value()) = AddSkipButton(canvas, skip);
    return root;
}

}  // namespace bw
