/*
 * Works the on-screen controls in two steps of the frame. ReadInput turns keys into stick
 * deflection, presses and named buttons, and mouse movement into look. FinishFrame settles whether
 * the mouse is captured, and that in turn decides whether mouse buttons count as keys and whether
 * the mouse looks around.
 */
#include "engine/addons/touch/desktop_mapping.h"

#include "engine/addons/touch/desktop.h"
#include "engine/addons/touch/joystick.h"
#include "engine/addons/touch/look_pad.h"
#include "engine/addons/touch/touch_state.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/roster.h"
#include "engine/ui/ui.h"

namespace bw {
namespace {

/// Keys are pointers too, numbered apart from the fingers and the mouse.
PointerEvent EventOf(Key key, Ref<Object> target) {
    const std::optional<Rect> rect = target ? Ui::ScreenRect(*target) : std::nullopt;
    // Numbers run downwards from -2, so a key with the value 5 becomes pointer -7 and no two keys
    // share one.
    return {-2 - static_cast<int>(key), rect ? rect->center() : Vec2{}};
}

bool WentDown(Key key) {
    if (key == Key::None || !Input::Pressed(key)) return false;
    if (key == Key::Escape) return !Input::BackPressed();
    const bool onMouse = key == Key::MouseLeft || key == Key::MouseRight || key == Key::MouseMiddle;
    return !onMouse || Input::MouseCaptured();
}

/// The last made, which is the one on top.
Ref<LookPad> UsablePad() {
    Ref<LookPad> found;
    for (const Ref<LookPad>& pad : Roster<LookPad>::Live()) {
        if (Ui::Usable(pad->object())) found = pad;
    }
    return found;
}

bool FreeMouseWanted() {
    return std::ranges::any_of(Roster<FreeMouse>::Live(), [](const Ref<FreeMouse>& wish) {
        // A wish with no canvas above it counts without being asked whether it is shown.
        return !wish->object().GetUpward<Canvas>() || Ui::Shown(wish->object());
    });
}

}  // namespace

void DesktopMapping::ReadInput() {
    SteerSticks();
    Look();
    // Releases go before presses, so a press begun in this frame is first continued or ended in
    // the next.
    ReleaseKeys();
    PressKeys();
    WorkKeyButtons();
}

void DesktopMapping::FinishFrame() {
    const bool playing = UsablePad() && !FreeMouseWanted();
    if (!playing || Input::Pressed(Key::MouseLeft)) mouseTakenBack_ = false;
    // Here hadMouse_ still holds the last frame's answer, so Escape takes the mouse back only from
    // a player who had it.
    if (playing && ((hadMouse_ && Input::Pressed(Key::Escape)) || !Input::HasFocus())) mouseTakenBack_ = true;

    // A click that began with the mouse free is a touch, and is left to finish.
    const bool clicking = !Input::MouseCaptured() && Input::Held(Key::MouseLeft);
    hadMouse_ = playing && Input::UsingKeyboard() && !mouseTakenBack_ && !clicking;
    if (hadMouse_ != Input::MouseCaptured()) Input::SetMouseCaptured(hadMouse_);
}

void DesktopMapping::SteerSticks() {
    const Vec2 keys{Input::RawAxis("Horizontal"), Input::RawAxis("Vertical")};
    for (const Ref<Joystick>& stick : Roster<Joystick>::Live()) {
        // Zero is handed on as well, or a stick would stay deflected after the keys are let go or
        // it gets covered.
        stick->Steer(keys != Vec2{} && Ui::Reachable(stick->object()) ? keys : Vec2{});
    }
}

void DesktopMapping::Look() {
    if (!Input::MouseCaptured()) return;
    if (const Ref<LookPad> pad = UsablePad()) {
        Use<TouchState>().look +=
            Vec2{Input::RawAxis("Mouse X"), Input::RawAxis("Mouse Y")} * pad->sensitivity;
    }
}

void DesktopMapping::ReleaseKeys() {
    for (auto& [key, press] : held_) {
        if (!press.target()) continue;
        const PointerEvent event = EventOf(key, press.target());
        if (Input::Held(key)) {
            press.Continue(event);
        } else {
            press.End(event);
        }
    }
}

void DesktopMapping::PressKeys() {
    // Chosen before any is pressed: a press may bring up another button with the same key.
    std::map<Key, Ref<Object>> chosen;
    for (const Ref<KeyBinding>& binding : Roster<KeyBinding>::Live()) {
        if (WentDown(binding->key) && Ui::Reachable(binding->object())) {
            // The first binding in the roster keeps the key, since try_emplace leaves an existing
            // entry alone.
            chosen.try_emplace(binding->key, binding->object());
        }
    }
    for (const auto& [key, target] : chosen) {
        const PointerEvent event = EventOf(key, target);
        held_[key].Begin(target, event);
        held_[key].Tap(event);
    }
}

void DesktopMapping::WorkKeyButtons() {
    for (const Ref<KeyButton>& button : Roster<KeyButton>::Live()) {
        // Letting go is reported whether or not the button can be reached. A key that is merely
        // still held changes nothing, so a button that comes within reach under it waits for a
        // fresh press.
        if (!Input::Held(button->key_)) {
            button->Report(false);
        } else if (WentDown(button->key_)) {
            button->Report(button->worksCovered ? Ui::Usable(button->object())
                                                : Ui::Reachable(button->object()));
        }
    }
}

}  // namespace bw
