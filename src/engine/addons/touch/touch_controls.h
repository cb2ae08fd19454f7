#pragma once

#include <string_view>

/// What the on-screen controls say in this frame, whether fingers or keys and mouse drive them. A name
/// that no shown control has reads 0 or false.
namespace bw::TouchControls {

/// - "Horizontal", "Vertical": the joystick, each -1..1.
/// - "Mouse X", "Mouse Y": this frame's drag over the look pad, 0 without one. A drag as long as the
///   screen is high adds up to 110, at any resolution; the captured mouse gives a tenth of its pixels.
float Axis(std::string_view name);

/// The state of the TouchButton of that name. Edges last one frame, paused or not.
bool Held(std::string_view name);
bool Pressed(std::string_view name);
bool Released(std::string_view name);

}  // namespace bw::TouchControls
