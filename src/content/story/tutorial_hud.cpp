#include "content/story/tutorial_hud.h"

#include "content/interface/skins.h"
#include "content/story/story_widgets.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/ui.h"
#include "game/frontend/button_script.h"
#include "game/level/story/tutorial_handling.h"
#include "game/player/hud/button_controller.h"
#include "game/player/takedowns/stealth.h"

namespace bw {
namespace {

using namespace Widgets;

/// Over the controls, and under the briefing.
constexpr int kTutorialOrder = 6;
constexpr float kHandSize = 62;
/// From the rim of the control to the tip of the finger.
constexpr float kHandGap = 4;
constexpr float kPulseSeconds = 0.9f;
constexpr float kPulseScale = 1.18f;
constexpr float kBobSeconds = 0.8f;
constexpr float kBob = 10;
constexpr float kPromptTextSize = 28;

/// Keeps a hand beside a control, with its finger on the control's rim, wherever the screen puts it. Before
/// the control comes, the hand shows where it will be; once it has come, the hand is drawn only while it is
/// there. Either way it is drawn only while the control pulses, which only the control of the current step
/// does, so that a hand that a step leaves on never points at an earlier step's control.
class PointAt final : public Component {
public:
    PointAt(Ref<Object> control, Vec2 from) : control_(control), from_(Normalized(from)) {}

private:
    void OnCreate() override {
        // The icon's finger points up.
        object().SetLocalEuler({0, 0, Degrees(std::atan2(from_.x, -from_.y))});
    }

    void OnEnabled() override {
        came_ = false;
        object().Get<Image>()->SetEnabled(true);
    }

    void OnLateFrame() override {
        const std::optional<Rect> target = control_ ? Ui::ScreenRect(*control_) : std::nullopt;
        const Ref<Object> parent = object().parent();
        if (!target || !parent) return;
        const bool there = control_->activeInScene();
        came_ = came_ || there;
        const Ref<ClipPlayer> pulse = control_->Get<ClipPlayer>();
        object().Get<Image>()->SetEnabled((there || !came_) && (!pulse || pulse->enabled()));
        const Vec2 center = Ui::ToElement(*parent, target->center());
        const float reach = Ui::SizeOf(*control_).x / 2 + kHandGap + kHandSize / 2;
        object().Get<Placement>()->offset = center + from_ * reach;
    }

    Ref<Object> control_;
    Vec2 from_;
    bool came_ = false;
};

/// Draws the tutorial only over play: its instruction's plate stands only while there is an instruction on
/// it, and all of it gives way to a pause and to a takedown's close-up.
class TutorialScreen final : public Component {
public:
    TutorialScreen(Image& plate, Label& instruction) : plate_(plate), instruction_(instruction) {}

private:
    void OnLateFrame() override {
        Get<UiGroup>()->SetAlpha(Paused() || InCloseUp() ? 0 : 1);
        if (plate_ && instruction_) plate_->SetEnabled(!instruction_->text().empty());
    }

    static bool Paused() {
        const Ref<ButtonScript> buttons = ButtonScript::Instance;
        return buttons && std::ranges::any_of(buttons->PausePanel, [](const Ref<Object>& panel) {
                   return panel && panel->activeInScene();
               });
    }

    static bool InCloseUp() {
        const Ref<Stealth> stealth = Stealth::Instance;
        return stealth && stealth->StealthCam && stealth->StealthCam->activeInScene();
    }

    Ref<Image> plate_;
    Ref<Label> instruction_;
};

/// Where each step's hand points, and from which side it comes.
struct HandPlace {
    Ref<Object> control;
    Vec2 from;
};

ClipPtr Pulse(std::string name) {
    return Clip(std::move(name), kPulseSeconds, Ending::Loop)
        .Scale("", {{0, Vec3{1}}, {kPulseSeconds / 2, Vec3{kPulseScale}}})
        .Share();
}

/// The clips that the steps start on their buttons; they stay off until then.
void AddPulse(Ref<Object> button) {
    if (!button) return;
    auto& clips = button->Add<ClipPlayer>();
    clips.Add(Pulse("Pulse")).Add(Pulse("FireButtonScalling")).Add(Pulse("SecondGunScalling"));
    clips.playOnEnable = "Pulse";
    clips.SetEnabled(false);
}

Object& AddHand(Object& canvas, std::string name, const HandPlace& place) {
    Image& hand = AddImage(canvas, std::move(name), Spot::At(Anchor::kCenter, {}, Vec2{kHandSize}),
                           MarkerSprite(Icon::Hand), Theme::kGold);
    hand.keepsAspect = true;
    Object& object = hand.object();
    object.Add<PointAt>(place.control, place.from);
    const Vec3 nearer{place.from * -kBob, 0};
    auto& clips = object.Add<ClipPlayer>();
    clips.Add(Clip("Bob", kBobSeconds, Ending::Loop).Move("", {{0, {}}, {kBobSeconds / 2, nearer}}).Share());
    clips.playOnEnable = "Bob";
    object.SetActive(false);
    return object;
}

/// A hand that shows how to work a control: it slides to and fro along `way`.
Object& AddDemonstration(Object& canvas, std::string name, const Spot& spot, std::string clip, Vec2 way) {
    Image& hand = AddImage(canvas, std::move(name), spot, MarkerSprite(Icon::Hand), Theme::kPaper);
    hand.keepsAspect = true;
    const float seconds = 1.6f;
    hand.object().Add<ClipPlayer>().Add(Clip(std::move(clip), seconds, Ending::Loop)
                                            .Move("", {{0, Vec3{-way, 0}}, {seconds / 2, Vec3{way, 0}}})
                                            .Share());
    hand.object().SetActive(false);
    return hand.object();
}

Ref<Object> Part(const PlayerHud& hud, std::string_view name) {
    return hud.inPlay->FindDescendant(name);
}

Object& Hide(Ref<Object> object) {
    object->SetActive(false);
    return *object;
}

}  // namespace

Object& BuildTutorialHud(TutorialHandling& tutorial, const PlayerHud& hud, Ref<Object> dogButton) {
    const ButtonController& buttons = *hud.buttons;
    Object& canvas = MakeCanvas("Tutorial", kTutorialOrder);
    canvas.Get<Canvas>()->receivesPointer = false;
    tutorial.ParentTutorialObj = canvas;

    Image& plate = AddImage(canvas, "Prompt", Spot::Inside(Anchor::kTop, {0, -116}, {620, 96}),
                            Skin::Rounded(), Theme::kNight.WithAlpha(0.6f));
    Label& prompt = AddHudLabel(plate.object(), "Instruction", Spot::Fill({22, 8}), "", kPromptTextSize);
    AddTypewriter(prompt.object());
    tutorial.TextObj = prompt.object();
    canvas.Add<UiGroup>();
    canvas.Add<TutorialScreen>(plate, prompt);

    Object& stickHint = AddDemonstration(
        canvas, "StickHint", Spot::At(Anchor::kBottomLeft, {160, 130}, {76, 76}), "MoveTheJoystick", {0, 42});
    Object& lookHint = AddDemonstration(canvas, "LookHint", Spot::At(Anchor::kCenter, {250, -40}, {84, 84}),
                                        "PointingHand", {120, 0});

    const Ref<Object> fire = Part(hud, "Fire");
    const Ref<Object> nextWeapon = Part(hud, "NextWeapon");
    tutorial.TutorialObjs = {stickHint,
                             lookHint,
                             fire,
                             buttons.TwoGunButtonObj,
                             buttons.JumpButtonObj,
                             nextWeapon,
                             dogButton,
                             buttons.TimeButtonObj,
                             buttons.RunButtonObj,
                             buttons.GetUpButtonObj,
                             buttons.ZoomButtonObj,
                             Part(hud, "Reload"),
                             Part(hud, "Sights"),
                             buttons.StealthKillObj,
                             hud.meleeButton,
                             Part(hud, "Weapon"),
                             hud.ammunition,
                             Part(hud, "Stick"),
                             Part(hud, "PreviousWeapon")};
    tutorial.AllObjs = {stickHint, lookHint, buttons.TwoGunButtonObj};
    for (const Ref<Object>& button :
         {fire, buttons.TwoGunButtonObj, buttons.JumpButtonObj, nextWeapon, dogButton, buttons.TimeButtonObj,
          buttons.RunButtonObj, buttons.ZoomButtonObj, buttons.StealthKillObj, hud.meleeButton}) {
        AddPulse(button);
    }
    // Each comes with its step.
    for (const Ref<Object>& later :
         {fire, buttons.TimeButtonObj, buttons.RunButtonObj, buttons.ZoomButtonObj, Part(hud, "Stick")}) {
        Hide(later);
    }

    // The weapon's hand keeps clear of the key under its button.
    const Vec2 above{0, 1}, left{-1, 0}, belowLeft{-1, -1}, besideKey{-0.45f, -1};
    const HandPlace hands[TutorialHandling::kHandCount] = {
        {fire, left},
        {buttons.TwoGunButtonObj, above},
        {buttons.JumpButtonObj, above},
        {nextWeapon, besideKey},
        {dogButton, above},
        {buttons.TimeButtonObj, above},
        {buttons.RunButtonObj, belowLeft},
        {buttons.ZoomButtonObj, above},
        {buttons.StealthKillObj, above},
        {hud.meleeButton, above},
    };
    for (size_t i = 0; i < std::size(hands); ++i) {
        tutorial.HandsObj.emplace_back(AddHand(canvas, "Hand" + std::to_string(i), hands[i]));
    }
    return canvas;
}

}  // namespace bw
