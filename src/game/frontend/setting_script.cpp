/*
 * Keeps the settings panel, the stored preferences and the objects they affect in step. OnCreate
 * brings the stored values to the toggles, and the button handlers work out the new state from the
 * preference, not from the toggle. SensitivityScript does the same for the aim slider, except that
 * there the slider's value is what gets stored.
 */
#include "game/frontend/setting_script.h"

#include "engine/audio/sound_listener.h"
#include "engine/platform/preferences.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/common/preference_keys.h"
#include "game/common/show.h"

namespace bw {
namespace {

constexpr float kSettleSeconds = 1.5f;

// Three of the settings are stored as 1 while they are as in a new profile, and as 2 once changed.
constexpr int kUsual = 1;
constexpr int kChanged = 2;

// A setting never stored reads as 0 and counts as usual.
bool IsUsual(std::string_view key) {
    const int value = Preferences::ReadInt(key);
    return value == 0 || value == kUsual;
}

// For sound and music OnCreate has already stored 1 or 2, so a press turns 1 into off and 2 into
// on.
bool SwitchesOnNext(std::string_view key) {
    const int value = Preferences::ReadInt(key);
    return value == 0 || value == kChanged;
}

}  // namespace

void SettingScript::OnCreate() {
    SetSound(IsUsual(Pref::Sound));
    SetMusic(IsUsual(Pref::Music));
    first = true;
    SetAutoTarget(Preferences::ReadInt(Pref::AutoTarget) != 0);
    // This toggle runs the other way round: it is on, and the fire buttons show, when the setting
    // is changed. The preference isn't written here, so it may stay 0.
    TwoShoot->SetOnQuietly(!IsUsual(Pref::TwoShoot));
    Show(FireButton, TwoShoot->on());
    Schedule(&SettingScript::FirstFalse, kSettleSeconds);
}

void SettingScript::Sound() {
    SetSound(SwitchesOnNext(Pref::Sound));
}

void SettingScript::Music() {
    SetMusic(SwitchesOnNext(Pref::Music));
}

// While `first` is set, a call stores the same value again and uses up the flag. With 1 stored,
// such a call keeps 1 and the next one stores 0.
void SettingScript::AutoTarget() {
    const bool on = Preferences::ReadInt(Pref::AutoTarget) != 0;
    SetAutoTarget(std::exchange(first, false) ? on : !on);
}

void SettingScript::TwoShootFunc() {
    const bool shown = IsUsual(Pref::TwoShoot);
    Show(FireButton, shown);
    Preferences::WriteInt(Pref::TwoShoot, shown ? kChanged : kUsual);
}

// The toggle is set quietly, since a notice that led back to Sound would flip the setting again. A
// scene may do without a listener object.
void SettingScript::SetSound(bool on) {
    if (AudioListenerObject) AudioListenerObject->Get<SoundListener>()->SetEnabled(on);
    SoundButton->SetOnQuietly(on);
    Preferences::WriteInt(Pref::Sound, on ? kUsual : kChanged);
}

void SettingScript::SetMusic(bool on) {
    MusicButton->SetOnQuietly(on);
    Preferences::WriteInt(Pref::Music, on ? kUsual : kChanged);
    // The vehicles' sounds follow the music setting, not the sound setting.
    Show({BikeSound, JeepSound, TruckSound}, on);
}

void SettingScript::SetAutoTarget(bool on) {
    AutoTargetButton->SetOnQuietly(on);
    Preferences::WriteInt(Pref::AutoTarget, on ? 1 : 0);
}

void SensitivityScript::OnCreate() {
    const float stored = Preferences::ReadFloat(Pref::Aim);
    // Zero stands for nothing stored. It and values such as NaN are replaced in the profile and
    // never reach the slider.
    if (stored == 0 || !std::isfinite(stored)) return Preferences::WriteFloat(Pref::Aim, kUsualAim);
    AimObj->SetValueQuietly(stored);
    Aim_Sensitivity();  // A value beyond the slider's ends comes back within them.
}

// Takes the value from the slider, so Aim and the profile hold the same number afterwards.
void SensitivityScript::Aim_Sensitivity() {
    Aim = AimObj->value();
    Preferences::WriteFloat(Pref::Aim, Aim);
}

}  // namespace bw
