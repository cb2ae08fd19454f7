#pragma once

#include "engine/render/camera.h"

namespace bw {

/// Whether a person at the screen would make a thing out: part of it on the screen, not behind anything, tall
/// enough and not lost in the fog. The world is asked as the picture would be drawn, with no GL.
namespace ScreenSight {

enum class Verdict { Seen, OffScreen, Hidden, TooSmall, Fogged };

/// What keeps `thing` from being seen through `camera`, or Seen.
Verdict Judge(const Object& thing, const Camera& camera);
/// Through the main camera; nothing is seen without one.
bool Sees(const Object& thing);

}  // namespace ScreenSight

}  // namespace bw
