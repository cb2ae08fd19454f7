/*
 * Opens and closes the sniper scope as a toggle guarded by two flags: Aim flips at once, AimProb
 * 0.1 seconds later, and a toggle is ignored while they differ. Opening raises the aim first and
 * swaps the cameras 0.4 seconds later; closing swaps them at once.
 */
#include "engine/platform/preferences.h"
#include "game/common/preference_keys.h"
#include "game/common/show.h"
#include "game/player/input_handler.h"
#include "game/player/state_manager.h"
#include "game/player/weapons/handle_shooting.h"

namespace bw {
namespace {

constexpr float kOpeningSeconds = 0.4f;
constexpr float kToggleGap = 0.1f;
constexpr float kReopenAfterReload = 2;
constexpr float kScopedSensitivity = 0.1f;

}  // namespace

void InputHandler::SniperActive() {
    if (Aim != AimProb) return;
    // Only the button records this wish; the delayed toggle after a reload leaves it alone.
    ReloadToScopeAim = !Aim;
    if (!Aim && State->inCover) State->Aimming = true;
    SniperActiveInvoke();
}

void InputHandler::SniperActiveInvoke() {
    if (Aim != AimProb) return;
    if (Aim) {
        SniperOff();
    } else {
        State->Aim = true;
        Schedule(&InputHandler::SniperOn, kOpeningSeconds);
    }
    Aim = !Aim;
    Schedule(&InputHandler::ButtonProb, kToggleGap);
}

void InputHandler::SniperOn() {
    ShowScopeView(true);
}

void InputHandler::SniperOff() {
    // Closing within the 0.4 seconds must drop the pending opening, or the view would appear with
    // Aim already false.
    Cancel(&InputHandler::SniperOn);
    HandleShooting::Instance->EasyPosition();
    if (State->inCover) State->Aimming = false;
    ShowScopeView(false);
}

void InputHandler::InvokeSniperOn() {
    if (ReloadToScopeAim) Schedule(&InputHandler::SniperActiveInvoke, kReopenAfterReload);
}

void InputHandler::AbandonScope() {
    Cancel(&InputHandler::SniperActiveInvoke);
    // Left pending, this flip would set AimProb to true after the reset below, and the mismatch
    // with Aim would block later toggles.
    Cancel(&InputHandler::ButtonProb);
    if (Aim) SniperOff();
    Aim = AimProb = ReloadToScopeAim = false;
}

void InputHandler::ShowScopeView(bool shown) {
    sniperValues.SniperTouchPad->SetActive(shown);
    sniperValues.SniperCameraObj->SetActive(shown);
    sniperValues.SniperSlider->SetActive(shown);
    sniperValues.MainCameraObj->SetActive(!shown);
    Show(sniperValues.ObjectWhichYouWantToDisable, !shown);
}

float InputHandler::LookSensitivity() const {
    return scoped() ? kScopedSensitivity : Preferences::ReadFloat(Pref::Aim);
}

}  // namespace bw
