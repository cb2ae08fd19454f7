/*
 * Turns a finger's place or the direction of the keys into one value and moves the knob to match.
 * The first finger shuts out keys and other fingers until it lifts.
 */
#include "engine/addons/touch/joystick.h"

#include "engine/addons/touch/desktop_mapping.h"
#include "engine/ui/roster.h"
#include "engine/ui/ui.h"

namespace bw {

void Joystick::Steer(Vec2 keys) {
    if (finger_) return;
    // With a drift of 0.1, {0, 1} becomes {0.1, 1}.
    if (keys.x == 0 && keys.y != 0) keys.x = keyDrift;
    Deflect(keys);
}

void Joystick::OnCreate() {
    Roster<Joystick>::Join(*this);
    Use<DesktopMapping>();
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (!finger_) finger_ = event.pointer;
    OnPointerMove(event);
}

void Joystick::OnPointerMove(const PointerEvent& event) {
    if (finger_ == event.pointer && live()) Deflect(Ui::ToElement(object(), event.position) / travel);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (finger_ != event.pointer) return;
    finger_.reset();
    Deflect({});
}

void Joystick::Deflect(Vec2 value) {
    if (!std::isfinite(Length(value))) value = {};  // The stick is scaled to nothing.
    // Only what is too long is cut: {3, 4} becomes {0.6, 0.8}, and {0.3, 0.4} stays.
    value_ = Length(value) > 1 ? Normalized(value) : value;
    if (knob) knob->SetLocalPosition({value_ * travel, 0});
}

}  // namespace bw
