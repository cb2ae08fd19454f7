/*
 * Picks a graphics quality for the player from the device's memory. OnStart schedules
 * SettingQuality, which calls one of the three quality methods, and each of them ends in Choose.
 * Choose sets the engine's level, marks the button and swaps the waiting display for the select
 * button.
 */
#include "game/frontend/adjusting_everything_according_to_system_setting.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/drawable.h"
#include "engine/render/quality.h"
#include "game/common/preference_keys.h"
#include "game/common/show.h"
#include "game/frontend/menu_feedback.h"

namespace bw {
namespace {

constexpr float kCheckSeconds = 3;
constexpr int kLittleMegabytes = 1500;
constexpr int kAmpleMegabytes = 2500;

}  // namespace

void AdjustingEverythingAccordingToSystemSetting::OnStart() {
    Schedule(&AdjustingEverythingAccordingToSystemSetting::SettingQuality, kCheckSeconds);
}

void AdjustingEverythingAccordingToSystemSetting::SettingQuality() {
    const int megabytes = Device::MemoryMegabytes();
    // A device with 1024 megabytes gets low quality, one with 2048 medium and one with 3072 high.
    if (megabytes < kLittleMegabytes) {
        LowQuality();
    } else if (megabytes > kLittleMegabytes && megabytes < kAmpleMegabytes) {
        MediumQuality();
    } else {
        HighQuality();
    }
}

// Low and medium both ask for level 0. What sets low apart is that the listed materials lose their
// lighting.
void AdjustingEverythingAccordingToSystemSetting::LowQuality() {
    Preferences::WriteInt(Pref::GraphicsLevel, 0);
    for (const Ref<Drawable>& drawable : MaterialsObj) {
        // Empty entries in the list are passed over.
        if (drawable) drawable->material.lit = false;
    }
    Choose(0, 0);
}

void AdjustingEverythingAccordingToSystemSetting::MediumQuality() {
    Choose(1, 0);
}

void AdjustingEverythingAccordingToSystemSetting::HighQuality() {
    Choose(2, Quality::kHighest);
}

// `button` is a position in the list of buttons below, low first, and `qualityLevel` is the
// engine's own number. The two scales differ: medium is button 1 but level 0.
void AdjustingEverythingAccordingToSystemSetting::Choose(int button, int qualityLevel) {
    Quality::SetLevel(qualityLevel);
    MarkChoice({LowButton, NormalButton, HighButton}, button);
    Show({Text1, Anim}, false);
    Show({Text2, SelectButtonObj}, true);
}

}  // namespace bw
