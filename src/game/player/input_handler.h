#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class FreeCameraLook;
class IK_Handler_Player;
class PlayerControl;
class StateManager;

/// Turns the controls into what the rest of the player reads, and owns the sniper scope.
class InputHandler final : public Component {
public:
    struct SniperValues {
        Ref<Object> MainCameraObj;
        Ref<Object> SniperCameraObj;
        Ref<Object> SniperTouchPad;
        Ref<Object> SniperSlider;
        std::vector<Ref<Object>> ObjectWhichYouWantToDisable;  ///< Hidden while scoped.
    };

    static inline Ref<InputHandler> Instance;
    /// The scope is open or opening.
    static inline bool Aim = false;
    /// The player opened the scope, so it comes back after a reload.
    static inline bool ReloadToScopeAim = false;

    /// Reads the on-screen controls, as the game does; otherwise keys and mouse directly.
    bool Mobile = false;
    bool TimeSlow = false;  ///< Without `Mobile`: the T key sets normal speed rather than half.
    SniperValues sniperValues;
    std::vector<Ref<Object>> DisableObjectsDuringCover;
    Ref<FreeCameraLook> camProperties;

    // The stick: -1, 0 or 1 in the open, and as it is in cover.
    float Horizontal = 0;
    float Vertical = 0;
    /// Follows `Aim` a moment later; the scope cannot be toggled in between.
    bool AimProb = false;

    void AwakeInit();
    void Tick();
    void UpdateStates();
    void JumbButtonTextureChange();
    void WalkToRun();
    void RunToWalk();

    // Leaning or rising out of cover. Each drops back a second after it was last called.
    void FullCoverToAim();
    void CancelCoverAim();
    void CrouchCoverToAim();
    void CancelCrouchCoverAim() { CancelCoverAim(); }

    /// The scope button.
    void SniperActive();
    void SniperActiveInvoke();
    void SniperOn();
    void SniperOff();
    /// Brings the scope back after a reload, if the player had it open.
    void InvokeSniperOn();
    /// Closes the scope, and keeps it from opening or coming back: the rifle is put away.
    void AbandonScope();
    void ButtonProb() { AimProb = !AimProb; }
    bool scoped() const { return sniperValues.SniperCameraObj && sniperValues.SniperCameraObj->active(); }
    /// The player's "Aim" setting, or the scope's fine one. The profile only ever holds the first.
    float LookSensitivity() const;

private:
    void TickMobile();
    void ReadControlsInTheOpen();
    void ReadControlsInCover();
    void LimitSlide();
    void FireFromCover();
    void CycleWeapons();
    void TickKeyboard();
    void ToggleSecondPistolAtOnce();
    void ShowScopeView(bool shown);

    Ref<IK_Handler_Player> IkHandler;
    Ref<PlayerControl> playerControl;
    Ref<StateManager> State;
    bool BlendWalk = false;
    bool BlendRun = false;
    bool crouch = false;  ///< The crouch key went down in the last frame.
    bool Shoot = false;   ///< The fire button, in cover.
};

}  // namespace bw
