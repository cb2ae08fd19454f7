#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace bw {

class Sequencer;
class TypeWriterEffect;

/// The briefing that opens a level. Its object has the TypeWriterEffect, and the panel as child 0; its
/// grandparent is the briefing's root, which is hidden at the end.
class DialogueHandling final : public Component {
public:
    static inline Ref<DialogueHandling> Instance;

    /// Each has a ClipPlayer with an "On" and an "Off" clip: "ImageOn", "HeadingOff", "NextOn" and so on.
    Ref<Object> ImageObj, HeadingObj, NextButtonObj;
    Ref<Object> TextObj;       ///< Has the line's Label and Localize.
    Ref<Object> CameraObjPos;  ///< Has the CameraPositioningAccordingToDialogue.
    Ref<Object> Loading;       ///< Covers the screen until the first line.
    /// One slot for each line, filled as it is shown.
    std::vector<std::string> Text;
    int Counter = 0;  ///< The line on the screen.
    /// The HUD. See HudName for the objects that are not simply switched.
    std::vector<Ref<Object>> ObjectWhichYouWantToDisable;
    /// The briefing ends by itself after `Time` seconds.
    bool DeactiveCustsceneAutomaticaly = false;
    float Time = 0;

    // Optional.
    Ref<Object> TovrinCanvas;                  ///< The touch controls.
    Ref<Object> MainCameraObj;                 ///< The play camera.
    Ref<Sequencer> Cutscene;                   ///< An opening that the briefing replaces, and destroys.
    Ref<Object> BasicCam;                      ///< A camera rig to restart.
    Ref<Object> CutscenePathEnable;            ///< Switched on with the first line.
    Ref<Object> MapUnderstandingForFollowObj;  ///< Shown when the player ends the briefing himself.

    void NextButton();
    /// The timed end.
    void DeativeTextCutscene();

    /// Shows the first line.
    void AfterLoading();
    void BasicCamOpen();
    void OnAnimation();
    void OffAnimation();
    /// Turns Next into OK.
    void ChangeTexture();
    /// For when a line has been typed.
    void OfferNext();

    // These put the first line, or the one at `Counter`, into `TextObj` and return it.
    std::string BeforeNextLocalization();
    std::string AfterNextLocalization();
    /// Only English is spoken.
    void StringForSpeaking();

    void ShowHud(bool shown);
    void ShowTouchControls(bool shown);
    void SetCameraCollision(bool enabled);

private:
    void OnCreate() override;
    void OnStart() override;

    std::string LocalizeLine(int line);
    void Say(std::string line);
    void ShowNextLine();
    void EndByPlayer();
    void End(float farPlane);

    Ref<TypeWriterEffect> typeWriter;
};

}  // namespace bw
