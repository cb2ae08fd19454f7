#pragma once

#include "engine/render/camera.h"

/// Passing effects over one camera's picture. They run in real time, and end with the scene.
namespace bw::Overlays {

/// The camera that the calls below act on; the main camera while none is set.
void SetCamera(Ref<Camera> camera);

/// Shows the sniper scope in this frame. Call it in every frame that should have it.
void ShowScope();
/// A ring that spreads from a viewport point and bends the picture.
void Shockwave(Vec2 viewportPoint, float seconds);
/// Covers the picture with `color` and uncovers it again, in `seconds` altogether.
void FadeInAndOut(Color color, float seconds);

}  // namespace bw::Overlays
