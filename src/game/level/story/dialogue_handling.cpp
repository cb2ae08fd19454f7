/*
 * Runs the briefing before a level, from the loading cover through its lines to the start of play.
 * OnCreate covers the screen, AfterLoading shows the panel and the first line, and each Next moves
 * `Counter` on until the lines run out. Both that last press and the optional timer lead to End,
 * which gives back the HUD, the touch controls and the camera's collision. A line is localized
 * into the label, stored in `Text`, typed out and, in English, spoken.
 */
#include "game/level/story/dialogue_handling.h"

#include "engine/addons/sequencer/sequencer.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/speech/speech.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/common/selected_level.h"
#include "game/common/show.h"
#include "game/level/hud_names.h"
#include "game/level/services/localize.h"
#include "game/level/story/camera_positioning_according_to_dialogue.h"
#include "game/level/story/dialogue_keys.h"
#include "game/level/story/tutorial_handling.h"
#include "game/level/story/type_writer_effect.h"
#include "game/level/temp_game_manager.h"
#include "game/player/camera/camera_collision.h"
#include "game/player/camera/free_camera_look.h"
#include "game/soldiers/soldier_groups.h"

namespace bw {
namespace {

constexpr float kLoadingSeconds = 3;
constexpr float kBasicCamDelay = 0.5f;
constexpr float kLineChangeSeconds = 1;
constexpr float kFarPlaneAfterNext = 110;
constexpr float kFarPlaneAfterTimer = 150;
constexpr int kLevelThatHidesThePort = 2;

// Going through off first means that an object already on is switched on anew.
void Restart(Ref<Object> object) {
    Show(object, false);
    Show(object, true);
}

void Play(const Object& object, std::string_view clip) {
    object.Get<ClipPlayer>()->Play(clip);
}

void ShowCarControls(const Object& canvas, bool shown) {
    // The controls are made transparent and not switched off; the control chooser is switched on
    // here but not off.
    for (const char* name : {"Gas", "Brake", "Right", "Left", "Steering Wheel"}) {
        if (const Ref<Object> control = canvas.FindChild(name))
            control->Get<Image>()->color.a = shown ? 1 : 0;
    }
    if (shown) Show(canvas.FindChild("ChooseYourControl"), true);
}

}  // namespace

void DialogueHandling::OnCreate() {
    Instance = this;
    Loading->SetActive(true);
    ShowTouchControls(false);
}

void DialogueHandling::OnStart() {
    // With a Cutscene the panel is due at once; without one the cover stays for three seconds.
    Schedule(&DialogueHandling::AfterLoading, Cutscene ? 0 : kLoadingSeconds);
    if (Cutscene) {
        Cutscene->Stop();
        Destroy(Cutscene->object().parent());
        if (SelectedLevel() == kLevelThatHidesThePort) Show(TempGameManager::Instance->Env2, false);
    }
    object().child(0).SetActive(false);
    // The time counts from here, so the seconds of the loading cover are part of it.
    if (DeactiveCustsceneAutomaticaly) Schedule(&DialogueHandling::DeativeTextCutscene, Time);
    Schedule(&DialogueHandling::BasicCamOpen, kBasicCamDelay);
    Restart(MainCameraObj);
}

void DialogueHandling::BasicCamOpen() {
    Restart(BasicCam);
}

void DialogueHandling::AfterLoading() {
    object().child(0).SetActive(true);
    Loading->SetActive(false);
    Show(CutscenePathEnable, true);
    ShowHud(false);
    OnAnimation();
    // Set before Say, which types through it; until then NextButton ignores presses.
    typeWriter = Get<TypeWriterEffect>();
    Say(BeforeNextLocalization());
}

void DialogueHandling::NextButton() {
    // A press that comes in the frame the panel appears, before it is hidden for the loading cover, finds
    // no line to follow.
    if (!typeWriter) return;
    const int lines = static_cast<int>(Text.size());
    // With three lines the first press shows entry 1 and the second entry 2, whose button then
    // changes to the ok text; the third makes `Counter` 3 and ends the briefing.
    if (++Counter < lines) {
        ShowNextLine();
    } else {
        EndByPlayer();
    }
    if (Counter + 1 == lines) Schedule(&DialogueHandling::ChangeTexture, kLineChangeSeconds);
    Restart(TovrinCanvas);
    if (FreeCameraLook::Instance) FreeCameraLook::Instance->TutorialLevelTarget();
}

void DialogueHandling::ShowNextLine() {
    // Collision is off while the scripted move runs; End switches it on again.
    SetCameraCollision(false);
    CameraObjPos->Get<CameraPositioningAccordingToDialogue>()->NextPosition();
    OffAnimation();
    Schedule(&DialogueHandling::OnAnimation, kLineChangeSeconds);
    Say(AfterNextLocalization());
}

void DialogueHandling::Say(std::string line) {
    // The entry is overwritten, so `Text` needs one entry for each line, whatever it holds, and
    // `at` throws past the end. Storing comes first, since StringForSpeaking reads the line from
    // there.
    Text.at(Counter) = std::move(line);
    typeWriter->ShowText(Text[Counter], TextObj->Get<Label>());
    StringForSpeaking();
}

void DialogueHandling::EndByPlayer() {
    Show(MapUnderstandingForFollowObj, true);
    // Otherwise the timer would run End a second time during play.
    Cancel(&DialogueHandling::DeativeTextCutscene);
    End(kFarPlaneAfterNext);
    if (!MainCameraObj) return;
    MainCameraObj->SetRotation({});
    MainCameraObj->SetLocalPosition({});
}

void DialogueHandling::DeativeTextCutscene() {
    End(kFarPlaneAfterTimer);
}

void DialogueHandling::End(float farPlane) {
    // A first line that came after the end would hide the HUD for good.
    Cancel(&DialogueHandling::AfterLoading);
    Loading->SetActive(false);
    SetCameraCollision(true);
    if (const Ref<TutorialHandling> tutorial = TutorialHandling::Instance) {
        Show(tutorial->ParentTutorialObj, true);
        tutorial->MoveTheJoystick = true;
    }
    if (DisableEnemies::Instance) DisableEnemies::Instance->DisableEnemiesFunc();
    // Hides the grandparent and with it this object, so two levels of parents must exist.
    object().parent()->parent()->SetActive(false);
    ShowHud(true);
    ShowTouchControls(true);
    TempGameManager::CutsceneOver = true;
    if (MainCameraObj) MainCameraObj->Get<Camera>()->farPlane = farPlane;
}

void DialogueHandling::OnAnimation() {
    Play(*ImageObj, "ImageOn");
    Play(*HeadingObj, "HeadingOn");
}

void DialogueHandling::OffAnimation() {
    Play(*ImageObj, "ImageOff");
    Play(*NextButtonObj, "NextOff");
    Play(*HeadingObj, "HeadingOff");
}

void DialogueHandling::OfferNext() {
    NextButtonObj->SetActive(true);
    Play(*NextButtonObj, "NextOn");
}

void DialogueHandling::ChangeTexture() {
    // The key stays with the button's Localize, so a later change of language rewrites it as well.
    NextButtonObj->GetInTree<Localize>()->LocalizeText("ok");
}

std::string DialogueHandling::BeforeNextLocalization() {
    return LocalizeLine(0);
}

std::string DialogueHandling::AfterNextLocalization() {
    return LocalizeLine(Counter == 1 ? 1 : 2);
}

std::string DialogueHandling::LocalizeLine(int line) {
    const int level = SelectedLevel();
    // Such a level yields a single space and leaves the label's key as it was.
    if (!IsLevel(level)) return " ";
    return TextObj->Get<Localize>()->LocalizeText(std::string(DialogueKey(level, line)));
}

void DialogueHandling::StringForSpeaking() {
    // Compares the language loaded, not the one chosen, so lines that fell back to English are
    // spoken too.
    if (Localize::currentLanguage == "English") Speech::Speak(Text.at(Counter));
}

void DialogueHandling::ShowHud(bool shown) {
    for (const Ref<Object>& entry : ObjectWhichYouWantToDisable) {
        if (!entry) continue;
        // These two are not switched off but only turn transparent.
        if (entry->name() == HudName::Minimap || entry->name() == HudName::Navigation) {
            entry->Get<UiGroup>()->SetAlpha(shown ? 1 : 0);
        } else if (entry->name() == HudName::CarControls) {
            ShowCarControls(*entry, shown);
        } else {
            entry->SetActive(shown);
        }
    }
}

void DialogueHandling::ShowTouchControls(bool shown) {
    if (!TovrinCanvas) return;
    // Input and visibility are separate settings, so both change together.
    TovrinCanvas->GetInTree<Canvas>()->receivesPointer = shown;
    TovrinCanvas->GetInTree<UiGroup>()->SetAlpha(shown ? 1 : 0);
}

void DialogueHandling::SetCameraCollision(bool enabled) {
    const Ref<CameraCollision> collision = MainCameraObj ? MainCameraObj->Get<CameraCollision>() : nullptr;
    if (collision) collision->SetEnabled(enabled);
}

}  // namespace bw
