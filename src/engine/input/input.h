#pragma once

#include <string_view>
#include <vector>

#include "engine/input/input_event.h"

namespace bw {

/// A finger on the screen during this frame.
struct Finger {
    int id = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    bool began = false;
    bool ended = false;      ///< Its last frame. Never the frame in which it began.
    bool cancelled = false;  ///< Ended by a loss of focus rather than by lifting.
};

/// The current world's keys, mouse and fingers. The state changes once a frame, before the frame
/// steps; edges last for that one frame, paused or not.
namespace Input {

/// Queues an event for the next frame. The window, the tests and the pilot all come in here. A press
/// and its release that arrive together are spread over two frames, so each is seen as held.
void Post(const InputEvent& event);

bool Held(Key key);
bool Pressed(Key key);
bool Released(Key key);
/// The back key, or Escape while the mouse is free.
bool BackPressed();

/// In the order they came down.
const std::vector<Finger>& Fingers();

Vec2 MousePosition();
/// Pixels moved during this frame.
Vec2 MouseDelta();

/// A captured mouse is hidden and held in the window. Escape and a loss of focus free it.
bool MouseCaptured();
void SetMouseCaptured(bool captured);
bool CursorVisible();
void SetCursorVisible(bool visible);

bool HasFocus();
/// The last thing pressed was a key or a mouse button, not the screen. False before any press.
bool UsingKeyboard();

/// The named axes of keyboard and mouse; any other name reads 0. On-screen controls have their own.
/// - "Horizontal", "Vertical": WASD or the arrows, easing to -1..1.
/// - "Mouse X", "Mouse Y": a tenth of the pixels moved in this frame.
/// - "Mouse ScrollWheel": a tenth of the notches turned in this frame.
/// - "Fire1", "Fire2", "Jump": 1 while the button of that name is held.
float Axis(std::string_view name);
/// The same without easing.
float RawAxis(std::string_view name);

/// The named buttons: "Fire1" (left mouse button), "Fire2" (right mouse button) and "Jump" (Space).
bool ButtonHeld(std::string_view name);
bool ButtonPressed(std::string_view name);
bool ButtonReleased(std::string_view name);

}  // namespace Input
}  // namespace bw
