#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "engine/ui/immediate.h"

namespace bw {

class FPSPlayer;
class SoundSource;

/// The first-person rig's own menu over the stopped game: resume, restart, the three game types and the
/// test switches, drawn anew each frame while it is enabled. When the scene starts it also keeps only the
/// NPC group of the stored game type.
class MainMenu final : public Component {
public:
    Ref<FPSPlayer> FPSPlayerComponent;
    bool useMainMenu = true;  ///< The menu key opens it.
    bool scaleWithScreenSize = false;
    std::vector<Ref<Object>> NpcGroups;  ///< One per game type: story, faction war, wave survival.
    std::string titleText = "kit_menu";  ///< The key of the title's words.
    Color GuiTint = kWhite;
    Color btnTextColor = Color::Hex(0xe8dcb8);
    Color btnActiveTextColor = Color::Hex(0x9fd86b);
    bool initSyles = false;
    float fontSizeScaled = 0.025f, titleFontSizeScaled = 0;  ///< Shares of the screen's width.
    int fontSize = 14, titleFontSize = 14;
    float menuPosV = 0.3f;  ///< Top of the first row, as a share of the screen's height.
    float menuPosH = 0.5f;  ///< Middle of the menu, as a share of the screen's width.
    float buttonHeight = 0, buttonWidth = 0;
    float buttonHeightScaled = 0.075f, buttonWidthScaled = 0.31f;
    float buttonHeightAmt = 0, buttonWidthAmt = 0;
    float buttonSpacing = 10;  ///< Pixels.
    float buttonV = 0, buttonH = 0;
    bool resumePress = false;
    Ref<SoundSource> aSource;
    SoundPtr buttonClickFx, invulClickFx, giveAllClickFx, beepClickFx;
    float buttonFxVol = 1, invulFxVol = 1, giveAllFxVol = 1, beepFxVol = 1;
    GuiStyle toggleButtonStyle1, toggleButtonStyle2, toggleButtonStyle3, mainButtonSyle, mapButtonStyle;
    GuiStyle titleStyle;
    bool npcGoupsNull = false;  ///< No usable groups: the game-type buttons only beep.
    bool hungerThirstActive = false;

    void PlayButtonFx(const SoundPtr& clip, float vol);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisabled() override;

    void ChooseNpcGroup();
    void InitStyles();
    void PaintSwitch(GuiStyle& style, bool on) const;
    void Draw();
    void Layout();
    void ChooseGameType(int gameType);
    void ToggleHungerAndThirst();

    Ref<ImmediateGui> gui_;
    int titleSize_ = 14, buttonFontSize_ = 14;
};

}  // namespace bw
