#pragma once

#include "content/interface/localized.h"
#include "content/interface/widgets.h"
#include "engine/animation/clip.h"

// What the briefing, the cutscene and the end panels share.
namespace bw {

class TypeWriterEffect;

/// Over the HUD and the controls.
inline constexpr int kStoryCanvasOrder = 20;

/// The opacity of the target's UiGroup, for clips.
Field GroupAlpha();

/// Black bars at the top and the bottom of the screen. Returns the lower one.
Object& AddLetterbox(Object& canvas);

/// A typewriter with its sound, about as fast as speech.
TypeWriterEffect& AddTypewriter(Object& owner);

}  // namespace bw
