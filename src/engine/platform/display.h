#pragma once

#include "engine/core/math.h"

/// The screen as the current world sees it. Screen positions are pixels from the lower left corner.
namespace bw::Display {

/// In pixels; 1280 x 720 in a world without a window.
IVec2 Size();
/// For the input queue, which learns of resizes.
void SetSize(IVec2 pixels);

/// The size at which the 3D picture is drawn before it is stretched over the screen: Size(), unless
/// a smaller one was asked for while the screen had its present size.
IVec2 RenderSize();
void SetRenderSize(IVec2 pixels);

/// Whether the screen is kept from sleeping.
bool KeptAwake();
void SetKeptAwake(bool awake);

}  // namespace bw::Display
