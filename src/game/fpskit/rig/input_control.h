#pragma once

#include "engine/scene/object.h"

namespace bw {

class FPSPlayer;

/// The first-person rig's input of this frame, which every other part of the rig reads in place of the
/// controls. `Hold` is true while a button is down, `Press` for the one frame in which it went down.
class InputControl final : public Component {
public:
    Ref<FPSPlayer> FPSPlayerComponent;

    bool fireHold = false, firePress = false;
    bool reloadPress = false, fireModePress = false;
    bool jumpHold = false, jumpPress = false;
    bool crouchHold = false;  ///< No control sets it.
    bool proneHold = false;
    bool sprintHold = false;  ///< No control sets it: the hub keeps it on, but for a grenade throw.
    bool zoomHold = false, zoomPress = false;
    bool leanLeftHold = false, leanRightHold = false;
    bool useHold = false, usePress = false, usePressUp = false;
    bool toggleCameraHold = false, toggleCameraDown = false;
    bool grenadeHold = false;
    bool deadzonePress = false, meleePress = false, flashlightPress = false;
    bool holsterPress = false, dropPress = false, bulletTimePress = false;
    bool helpPress = false, menuPress = false, pausePress = false;
    bool selectNextPress = false, selectPrevPress = false, selectGrenPress = false;
    bool selectWeap1Press = false, selectWeap2Press = false, selectWeap3Press = false,
         selectWeap4Press = false;
    bool selectWeap5Press = false, selectWeap6Press = false, selectWeap7Press = false,
         selectWeap8Press = false;
    bool selectWeap9Press = false, selectWeap0Press = false;
    float mouseWheel = 0;

    bool leftHold = false, rightHold = false, forwardHold = false, backHold = false;
    float moveXButton = 0, moveYButton = 0;
    float deadzone = 0.2f;       ///< Radial, of both sticks.
    Vec2 moveInput, lookInput;   ///< The sticks, past their dead zone.
    float moveX = 0, moveY = 0;  ///< Each -1..1.
    float lookX = 0, lookY = 0;

    bool xboxDpadLeftHold = false, xboxDpadRightHold = false, xboxDpadUpHold = false,
         xboxDpadDownHold = false;
    bool xboxDpadLeftPress = false, xboxDpadRightPress = false, xboxDpadUpPress = false,
         xboxDpadDownPress = false;

    InputControl();

    /// The look stick's response: a square that keeps its sign, per sixtieth of a second.
    static float AccelerateInput(float input);

private:
    void OnStart() override;
    void OnFrame() override;

    void ReadMovement();
    void ReadLook();
    void ReadDirectionPad();
    void ReadButtons();
    void AdvanceTutorial() const;

    bool xbdpLstate = false, xbdpRstate = false, xbdpUstate = false, xbdpDstate = false;
};

}  // namespace bw
