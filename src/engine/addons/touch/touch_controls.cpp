/*
 * Answers by name from the sticks' values and from what the controls have gathered in TouchState.
 */
#include "engine/addons/touch/touch_controls.h"

#include "engine/addons/touch/joystick.h"
#include "engine/addons/touch/touch_state.h"
#include "engine/ui/roster.h"

namespace bw::TouchControls {
namespace {

TouchState::ButtonState StateOf(std::string_view name) {
    const auto& buttons = Use<TouchState>().buttons;
    // Looking up with find keeps an unknown name out of the map, where operator[] would add it.
    const auto found = buttons.find(name);
    return found == buttons.end() ? TouchState::ButtonState{} : found->second;
}

}  // namespace

float Axis(std::string_view name) {
    // Look is a sum of movement, so it is returned before the clamp.
    if (name == "Mouse X") return Use<TouchState>().look.x;
    if (name == "Mouse Y") return Use<TouchState>().look.y;
    float value = 0;
    for (const Ref<Joystick>& stick : Roster<Joystick>::Live()) {
        if (stick->sidewaysAxis == name) value += stick->value().x;
        if (stick->forwardAxis == name) value += stick->value().y;
    }
    // Two sticks that share an axis at 0.7 each add up to 1.4, which reads 1.
    return Clamp(value, -1, 1);
}

bool Held(std::string_view name) {
    return StateOf(name).presses > 0;
}

bool Pressed(std::string_view name) {
    return StateOf(name).pressed;
}

bool Released(std::string_view name) {
    return StateOf(name).released;
}

}  // namespace bw::TouchControls
