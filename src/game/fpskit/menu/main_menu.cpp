/*
 * Draws the pause menu afresh in each frame while the component is enabled, and acts on its
 * buttons at once, except for resuming, which waits for the next frame. OnStart picks the scene's
 * group of soldiers from the stored game type and leaves the menu closed. Choosing another type
 * stores it and restarts the map, so that the choice is read at the next start. Styles are built
 * once and repainted by the switches, while sizes and positions are worked out again every frame.
 */
#include "game/fpskit/menu/main_menu.h"

#include <cmath>

#include "engine/audio/sound_source.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/clock.h"
#include "game/common/preference_keys.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_pivot.h"
#include "game/level/services/localize.h"

namespace bw {
namespace {

constexpr int kGroupsNeeded = 3;
const Color kGray{0.5f, 0.5f, 0.5f};

/// The player's words for `key`, or `english` while no language is loaded.
std::string Words(std::string_view key, std::string_view english) {
    std::string text = Localize::GetLocalizedString(key);
    return text.empty() ? std::string(english) : text;
}

void SetTextColors(GuiStyle& style, Color normal, Color pressed, Color hover) {
    style.normalText = normal;
    style.pressedText = pressed;
    style.hoverText = hover;
}

}  // namespace

void MainMenu::OnStart() {
    FPSPlayerComponent = CameraControl::Main()->playerObj->Get<FPSPlayer>();
    aSource = object().Add<SoundSource>();
    aSource->positional = 0;
    aSource->volume = 1;
    // Thirst alone decides the first state of the joint switch; from the first press on, hunger
    // and thirst are set together.
    hungerThirstActive = FPSPlayerComponent->usePlayerThirst;
    ChooseNpcGroup();
    gui_ = Object::Make("Kit Menu Interface").Add<ImmediateGui>();
    gui_->SetEnabled(false);
    SetEnabled(false);
}

void MainMenu::ChooseNpcGroup() {
    // The first three groups must all be set, one for each game type on the menu. Otherwise no
    // group is touched, and the flag grays the type buttons and makes ChooseGameType refuse.
    if (static_cast<int>(NpcGroups.size()) < kGroupsNeeded ||
        !std::all_of(NpcGroups.begin(), NpcGroups.begin() + kGroupsNeeded,
                     [](const Ref<Object>& group) { return static_cast<bool>(group); })) {
        npcGoupsNull = true;
        return;
    }
    for (const Ref<Object>& group : NpcGroups) {
        // Groups past the third may be empty, as the test above does not cover them.
        if (group) group->SetActive(false);
    }
    int chosen = Preferences::ReadInt(Pref::GameType, 0);
    // A stored type that names no group plays the story.
    if (chosen < 0 || chosen >= static_cast<int>(NpcGroups.size()) ||
        !NpcGroups[static_cast<size_t>(chosen)]) {
        chosen = 0;
    }
    // Group 0 was checked above, so the fallback can be used without another test.
    NpcGroups[static_cast<size_t>(chosen)]->SetActive(true);
}

void MainMenu::OnFrame() {
    // Set by the button in the previous frame's Draw. Waiting until now lets that Draw finish
    // before the game's time scale returns and the menu closes.
    if (resumePress) {
        FPSPlayer& hub = *FPSPlayerComponent;
        Clock::SetScale(hub.menuTime);
        resumePress = false;
        hub.paused = hub.menuDisplayed = false;
        gui_->SetEnabled(false);
        SetEnabled(false);
        return;
    }
    gui_->SetEnabled(true);
    Draw();
}

void MainMenu::OnDisabled() {
    // Hides the interface however the menu gets disabled; the test covers a disabling before
    // OnStart has made it.
    if (gui_) gui_->SetEnabled(false);
}

void MainMenu::PlayButtonFx(const SoundPtr& clip, float vol) {
    if (!aSource) return;
    // All clicks share one source, so volume and clip are set anew each time, and a new click
    // takes the place of one still playing.
    aSource->volume = vol;
    aSource->clip = clip;
    aSource->Play();
}

void MainMenu::PaintSwitch(GuiStyle& style, bool on) const {
    const Color color = on ? btnActiveTextColor : kGray;
    // One color for all three states, so hovering does not make a switch that is off look on.
    SetTextColors(style, color, color, color);
}

void MainMenu::InitStyles() {
    const GuiStyle button;
    toggleButtonStyle1 = toggleButtonStyle2 = toggleButtonStyle3 = mainButtonSyle = mapButtonStyle = button;
    titleStyle = button;
    if (npcGoupsNull) {
        SetTextColors(mapButtonStyle, kGray, kGray, kGray);
    } else {
        SetTextColors(mapButtonStyle, btnTextColor, btnTextColor, kWhite);
    }
    const FPSPlayer& hub = *FPSPlayerComponent;
    PaintSwitch(toggleButtonStyle1, hub.invulnerable);
    PaintSwitch(toggleButtonStyle2, hungerThirstActive);
    PaintSwitch(toggleButtonStyle3, hub.WeaponPivotComponent && hub.WeaponPivotComponent->deadzoneZooming);
    SetTextColors(mainButtonSyle, btnTextColor, btnTextColor, kWhite);
    SetTextColors(titleStyle, kWhite, kWhite, kWhite);
    // Since this runs once, a handler that flips a switch must call PaintSwitch itself, or the old
    // color stays.
    initSyles = true;
}

void MainMenu::Layout() {
    const Vec2 screen = ImmediateGui::ScreenSize();
    if (scaleWithScreenSize) {
        buttonHeightAmt = buttonHeightScaled * screen.y;
        buttonWidthAmt = buttonWidthScaled * screen.x;
        buttonFontSize_ = static_cast<int>(std::nearbyint(fontSizeScaled * screen.x));
        titleSize_ = static_cast<int>(std::nearbyint(titleFontSizeScaled * screen.x));
    } else {
        buttonHeightAmt = buttonHeight;
        buttonWidthAmt = buttonWidth;
        buttonFontSize_ = fontSize;
        titleSize_ = titleFontSize;
    }
    // `menuPosH` marks the middle of the gap between the columns. On a screen 1000 wide, at 0.5
    // with buttons 200 wide and a spacing of 10, the left column starts at 295 and ends at 495,
    // and the right one starts at 505.
    buttonH = menuPosH * screen.x - buttonWidthAmt - buttonSpacing / 2;
    buttonV = menuPosV * screen.y;
}

void MainMenu::Draw() {
    if (!initSyles) InitStyles();
    Layout();
    gui_->tint = GuiTint;
    for (GuiStyle* style :
         {&toggleButtonStyle1, &toggleButtonStyle2, &toggleButtonStyle3, &mainButtonSyle, &mapButtonStyle}) {
        // Set in every frame and not in InitStyles, because the scaled size follows the screen,
        // which may change.
        style->fontSize = buttonFontSize_;
    }
    titleStyle.fontSize = titleSize_;

    const float w = buttonWidthAmt, h = buttonHeightAmt, s = buttonSpacing;
    const Vec2 corner{buttonH - s, buttonV - h - s};
    // Holds the title row and five button rows, with a margin all round. With buttons 40 high and
    // a spacing of 10 it runs from 50 above `buttonV` to 250 below, where the last row ends at
    // 240. A sixth row would need a larger factor here.
    gui_->Box({corner, corner + Vec2{2 * w + 3 * s, 6 * (h + s)}}, "", titleStyle);
    gui_->Box({corner, corner + Vec2{2 * w + 3 * s, h}}, Words(titleText, "Menu"), titleStyle);
    const auto at = [&](int column, int row) {
        const Vec2 min{buttonH + column * (w + s), buttonV + row * (h + s)};
        return Rect{min, min + Vec2{w, h}};
    };

    FPSPlayer& hub = *FPSPlayerComponent;
    if (gui_->Button(at(0, 0), Words("kit_resume_game", "Resume Game"), mainButtonSyle)) {
        resumePress = true;
        PlayButtonFx(buttonClickFx, buttonFxVol);
    }
    if (gui_->Button(at(0, 1), Words("kit_restart_map", "Restart Map"), mainButtonSyle)) {
        PlayButtonFx(buttonClickFx, buttonFxVol);
        hub.RestartMap();
        gui_->SetEnabled(false);
        SetEnabled(false);
    }
    const std::pair<const char*, const char*> types[] = {{"kit_story_mode", "Story Mode"},
                                                         {"kit_faction_war", "Faction War"},
                                                         {"kit_wave_survival", "Wave Survival"}};
    // The index is at once the row offset, the stored game type and the place in `NpcGroups`, so
    // the order of the table must match that of the groups.
    for (int type = 0; type < 3; ++type) {
        if (gui_->Button(at(0, 2 + type), Words(types[type].first, types[type].second), mapButtonStyle))
            ChooseGameType(type);
    }

    if (gui_->Button(at(1, 0), Words("kit_give_all_weapons", "Give All Weapons"), mainButtonSyle)) {
        if (hub.PlayerWeaponsComponent) hub.PlayerWeaponsComponent->GiveAllWeaponsAndAmmo();
        PlayButtonFx(giveAllClickFx, giveAllFxVol);
    }
    if (gui_->Button(at(1, 1), Words("kit_invulnerable", "Invulnerable"), toggleButtonStyle1)) {
        hub.invulnerable = !hub.invulnerable;
        // Chosen by the new state, as the flag has just been flipped.
        PlayButtonFx(hub.invulnerable ? invulClickFx : beepClickFx,
                     hub.invulnerable ? invulFxVol : beepFxVol);
        PaintSwitch(toggleButtonStyle1, hub.invulnerable);
    }
    if (gui_->Button(at(1, 2), Words("kit_hunger_and_thirst", "Hunger and Thirst"), toggleButtonStyle2)) {
        ToggleHungerAndThirst();
    }
    // The button stands first in the test because the call also draws it; the other way round it
    // would vanish when there is no weapon pivot.
    if (gui_->Button(at(1, 3), Words("kit_free_aim_zooming", "Free Aim Zooming"), toggleButtonStyle3) &&
        hub.WeaponPivotComponent) {
        hub.WeaponPivotComponent->ToggleDeadzoneZooming();
        const bool on = hub.WeaponPivotComponent->deadzoneZooming;
        PlayButtonFx(on ? buttonClickFx : beepClickFx, on ? buttonFxVol : beepFxVol);
        PaintSwitch(toggleButtonStyle3, on);
    }
    if (gui_->Button(at(1, 4), Words("kit_exit_game", "Exit Game"), mainButtonSyle)) {
        // Puts the story back, so a type chosen in this session does not carry over to the next
        // launch.
        Preferences::WriteInt(Pref::GameType, 0);
        PlayButtonFx(buttonClickFx, buttonFxVol);
        Device::RequestQuit();
    }
}

void MainMenu::ChooseGameType(int gameType) {
    if (npcGoupsNull) {
        PlayButtonFx(beepClickFx, beepFxVol);
        return;
    }
    PlayButtonFx(buttonClickFx, buttonFxVol);
    // Stored before the restart, since ChooseNpcGroup reads it when the menu starts again.
    Preferences::WriteInt(Pref::GameType, gameType);
    FPSPlayerComponent->RestartMap();
    gui_->SetEnabled(false);
    SetEnabled(false);
}

void MainMenu::ToggleHungerAndThirst() {
    FPSPlayer& hub = *FPSPlayerComponent;
    if (hungerThirstActive) {
        hungerThirstActive = hub.usePlayerHunger = hub.usePlayerThirst = false;
        PlayButtonFx(beepClickFx, beepFxVol);
    } else {
        hungerThirstActive = hub.usePlayerHunger = hub.usePlayerThirst = true;
        // Asks for a drop by the full maximum, such as -100 for a maximum of 100, so that levels
        // left from before do not trouble him as soon as the needs are switched on.
        hub.UpdateHunger(-hub.maxHungerPoints);
        hub.UpdateThirst(-hub.maxThirstPoints);
        PlayButtonFx(buttonClickFx, buttonFxVol);
    }
    PaintSwitch(toggleButtonStyle2, hungerThirstActive);
}

}  // namespace bw
