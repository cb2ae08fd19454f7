/*
 * Enters the key and mouse components in rosters, from which DesktopMapping picks those to work,
 * while the wheel and the key hints are handled here.
 */
#include "engine/addons/touch/desktop.h"

#include "engine/addons/touch/desktop_mapping.h"
#include "engine/addons/touch/touch_state.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/roster.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui.h"

namespace bw {

void KeyBinding::OnCreate() {
    Roster<KeyBinding>::Join(*this);
    Use<DesktopMapping>();
}

void KeyBinding::OnLateFrame() {
    // A control whose picture is switched off is not seen, and neither is its key.
    const Ref<Graphic> face = Get<Graphic>();
    if (hint) hint->SetActive(Input::UsingKeyboard() && (!face || face->enabled()));
}

void KeyButton::OnCreate() {
    Roster<KeyButton>::Join(*this);
    Use<TouchState>();
    Use<DesktopMapping>();
}

void KeyButton::Report(bool down) {
    // A repeated report of the same state stops here, so this button adds at most one press to the
    // count.
    if (std::exchange(down_, down) == down) return;
    TouchState::ButtonState& state = Use<TouchState>().buttons[name_];
    // Buttons may share a name, so the edges come only with the first press and the last release.
    if (down && ++state.presses == 1) state.pressed = true;
    if (!down && --state.presses == 0) state.released = true;
}

void WheelBinding::OnFrame() {
    const float notches = Input::Axis("Mouse ScrollWheel") * 10;
    if (notches == 0 || !Ui::Reachable(object())) return;
    Slider& slider = *Get<Slider>();
    slider.SetValue(Lerp(slider.from, slider.to, slider.share() + notches * sharePerNotch));
}

void FreeMouse::OnCreate() {
    Roster<FreeMouse>::Join(*this);
}

}  // namespace bw
