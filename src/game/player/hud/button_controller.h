#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace bw {

class Image;
class Label;

/// The handlers behind the on-screen buttons of a level on foot, and the buttons that others show and hide.
class ButtonController final : public Component {
public:
    static inline Ref<ButtonController> Instance;
    // Requests that the input handler serves and clears.
    static inline bool NextWeapon = false;
    static inline bool PrevWeapon = false;
    static inline bool PickUpWeapon = false;
    /// Which stealth takedown plays: 2, 0, 2, 0 and so on.
    static inline int RandomNumberFor_Stealth = -1;

    Ref<Object> JumpButtonObj;
    Ref<Object> GetUpButtonObj;
    Ref<Object> TwoGunButtonObj;
    Ref<Object> WatchAddButtonObj;  ///< Refills the ammunition.
    Ref<Object> EarnHealthButtonObj;
    Ref<Object> BombBlastButtonObj;
    Ref<Object> TimeButtonObj;  ///< Child 0 is the label with the uses left, child 1 the gauge.
    Ref<Object> RunButtonObj;
    Ref<Object> ZoomButtonObj;
    Ref<Object> StealthKillObj;
    Ref<Object> SniperSlider;
    Ref<Object> SniperZoomButton;
    Ref<Object> SettingSliderButton;
    Ref<Object> SettingPanel;
    Ref<Label> BombRemainingTime;  ///< Its parent is the countdown's panel.
    SpritePtr DefaultTexture, ClickTexture;
    SpritePtr Forword, Back, Left, Right;
    SpritePtr RunTexture, WalkTexture;
    SpritePtr ZoomIn, ZoomOut;

    Ref<Object> CameraObj;  ///< The buttons set the local position of its parent.
    Ref<Object> CameraZoomCollider;
    Ref<Object> AutoTargetHandling;
    Ref<Object> Dog;
    std::vector<Ref<Object>> Bombs;  ///< Each is active once planted.
    std::vector<Ref<Object>> TutorialObj;

    bool TimeSlow = false;               ///< Slow motion runs.
    bool TImeSlowButtonPressed = false;  ///< It was started by its button, not by a dive.
    bool BlendWalk = false;
    bool BlendRun = false;
    bool Zoom = false;

    void NextButton();
    void PreviousButton() { PrevWeapon = true; }
    void PickUpWeaponButton() { PickUpWeapon = true; }
    void SecondGunButton();
    void WatchAddButton();
    void AmmoPickup();
    void GainHealthButton() { EarnHealthButtonObj->SetActive(false); }
    void StealthKillButton();
    void BlastBomb();
    void RemoveFromDogSigth(const Object& obj);

    void ZoomButton();
    void SniperFOV() { SniperZOOM(); }
    /// Lets the scope follow its slider for two seconds.
    void SniperZOOM();
    void StopZOOM() { Zoom = false; }

    void JumpButton();
    /// Ends a dive early.
    void GetUpButton();
    void GetUpForce();
    /// Ends a dive on landing.
    void GetUp();
    void ActiveAutoTarget();
    void DeactiveAutoTarget();

    void RunButton();
    void RunToWalk();
    void WalkToRun();

    void TimeButton();
    void TimeSlowFunction();
    void EndTimeSlowFunction();
    void StealthSlowTimeEnd();
    Image& slowMotionGauge() const;

    void SettingSlider();
    void ClickTextureFunc();
    void DefaultTextureFunc();
    void ActiveTutorial();
    void RestartButton() {}

private:
    void OnCreate() override;

    void SetCameraOffset(Vec3 offset);
    void SetDogSolid(bool solid);
    void EndDive(const char* trigger);
    void ApplyTimeScale(float scale);
};

}  // namespace bw
