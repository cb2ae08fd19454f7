#pragma once

#include "engine/scene/object.h"

namespace bw {

class WaveManager;

/// The wave counter and the warm-up line of `manager`, each with its shadow, near the top of the screen,
/// in a group of their own under `canvas`. The group is returned so that it can be shown with the waves.
Object& AddWaveTexts(WaveManager& manager, Object& canvas);

}  // namespace bw
