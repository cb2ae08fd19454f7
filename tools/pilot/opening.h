#pragma once

#include <functional>

/// Shortcuts through the opening of a level that has just been asked to load, for tests and pictures that
/// are about something else. They go behind the player's back; `playFrame` plays one frame.
namespace bw::Opening {

/// Throws std::runtime_error when the level did not load.
void ToFirstLine(const std::function<void()>& playFrame);
void ToPlay(const std::function<void()>& playFrame);

}  // namespace bw::Opening
