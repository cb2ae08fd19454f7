/*
 * Builds the settings as a column of rows: four switches, a sensitivity slider, and the choices of
 * difficulty and graphics. The controls sit on the form, while the scripts they call sit on the
 * object that holds `buttons`. Each control is wired both ways: it calls a method of its script,
 * and the script gets a reference to it in a field.
 */
#include "content/frontend/settings_form.h"

#include "content/frontend/menu_kit.h"
#include "content/interface/skins.h"
#include "game/frontend/button_script.h"
#include "game/frontend/menu_feedback.h"
#include "game/frontend/setting_script.h"

namespace bw {
namespace {

using namespace Widgets;

constexpr float kRowPitch = 64;
constexpr float kControlHeight = 48;
constexpr float kCaptionWidth = 190;
constexpr float kChoiceWidth = 128;
constexpr float kChoiceGap = 8;
constexpr float kLeastSensitivity = 0.1f;
constexpr float kGreatestSensitivity = 2;

struct Choice {
    const char* name;
    const char* key;
    // The field of ButtonScript that receives the finished button. In kQualities the names shown
    // are one step off the members: the choice called Normal is kept in HighButton.
    Ref<Object> ButtonScript::*link;
    void (ButtonScript::*choose)();
};

constexpr Choice kDifficulties[] = {
    {"Easy", "easy", &ButtonScript::EasyButton, &ButtonScript::Easy_Setting},
    {"Medium", "medium", &ButtonScript::MediumButton, &ButtonScript::Medium_Setting},
    {"Hard", "hard", &ButtonScript::HardButton, &ButtonScript::Hard_Setting},
};
// Named as the first-run choices are, lowest first, so that a player meets one set of names.
constexpr Choice kQualities[] = {
    {"Low", "qualitylow", &ButtonScript::NormalButton, &ButtonScript::Normal_Setting},
    {"Normal", "qualitynormal", &ButtonScript::HighButton, &ButtonScript::High_Setting},
    {"High", "qualityhigh", &ButtonScript::UltraButton, &ButtonScript::Ultra_Setting},
};

/// Adds the next row, with its icon and caption.
Object& AddRow(Object& form, Icon icon, const char* key, float captionWidth = kCaptionWidth) {
    // The rows already in the form give the place of the next, so the order of the calls is the
    // order on screen, and any other child would leave a gap. The third row starts 128 down.
    const float top = kRowPitch * static_cast<float>(form.childCount());
    const Spot spot = Spot::Inside(Anchor::kTop, {0, -top}, {kSettingsFormSize.x, kRowPitch - 6});
    Object& row = AddImage(form, key, spot, Skin::Rounded(), Theme::kNight.WithAlpha(0.4f)).object();
    AddIcon(row, "Icon", Spot::Inside(Anchor::kLeft, {14, 0}, Vec2{30}), icon, Theme::kKhaki);
    const Spot caption = Spot::Inside(Anchor::kLeft, {58, 0}, {captionWidth, kControlHeight});
    Localized(AddLabel(row, "Caption", caption, key, 22, Label::Align::Left)).wraps = false;
    return row;
}

Spot AtRowEnd(float width, float inset = 0) {
    // `inset` counts leftwards from the right end of the row, on top of a margin of 6.
    return Spot::Inside(Anchor::kRight, {-6 - inset, 0}, {width, kControlHeight});
}

Toggle& AddSwitch(Object& form, const char* name, Icon icon, const char* key, SettingScript& settings,
                  void (SettingScript::*flip)()) {
    Toggle& toggle =
        AddToggle(AddRow(form, icon, key, 2.5f * kCaptionWidth), name, AtRowEnd(kControlHeight), false);
    // `flip` takes no argument, so the script learns that the switch moved but is not handed its
    // new state.
    toggle.changed.Add(settings, flip);
    toggle.changed.Add([](bool) { Click(); });
    return toggle;
}

void AddChoices(Object& row, const Choice (&choices)[3], ButtonScript& buttons) {
    // Starts at the width of all three choices and drops by 136 before each is placed, giving
    // insets of 272, 136 and 0. The first choice therefore ends up leftmost.
    float inset = std::size(choices) * (kChoiceWidth + kChoiceGap);
    for (const Choice& choice : choices) {
        inset -= kChoiceWidth + kChoiceGap;
        Button& button = Menu::AddChoice(row, choice.name, AtRowEnd(kChoiceWidth, inset), choice.key);
        // Relies on the label being the button's first child.
        button.object().child(0).Get<Label>()->size = 21;
        button.clicked.Add(buttons, choice.choose);
        buttons.*choice.link = button.object();
    }
}

void AddSensitivity(Object& row, SensitivityScript& sensitivity) {
    // 360 wide and 20 further in, which centres it on the 400 units that the three choice buttons
    // cover in their rows.
    Slider& slider = AddSlider(row, "Sensitivity", AtRowEnd(3 * kChoiceWidth - 24, 20), kLeastSensitivity,
                               kGreatestSensitivity, SensitivityScript::kUsualAim);
    slider.changed.Add(sensitivity, &SensitivityScript::Aim_Sensitivity);
    sensitivity.AimObj = slider;
}

}  // namespace

SettingScript& AddSettingsForm(Object& parent, Vec2 offset, ButtonScript& buttons) {
    Object& form = AddArea(parent, "Form", Menu::Centered(offset, kSettingsFormSize));
    // Added before any row, since the switches bind to it.
    auto& settings = buttons.object().Add<SettingScript>();
    settings.SoundButton = AddSwitch(form, "Sound", Icon::Sound, "sound", settings, &SettingScript::Sound);
    settings.MusicButton = AddSwitch(form, "Music", Icon::Music, "music", settings, &SettingScript::Music);
    settings.AutoTargetButton =
        AddSwitch(form, "AutoTarget", Icon::TargetLock, "autotarget", settings, &SettingScript::AutoTarget);
    settings.TwoShoot =
        AddSwitch(form, "TwoShoot", Icon::Fire, "twoshoot", settings, &SettingScript::TwoShootFunc);
    AddSensitivity(AddRow(form, Icon::Hand, "sensitivity"), buttons.object().Add<SensitivityScript>());
    AddChoices(AddRow(form, Icon::Enemy, "difficulty"), kDifficulties, buttons);
    AddChoices(AddRow(form, Icon::Star, "graphics"), kQualities, buttons);
    return settings;
}

}  // namespace bw
