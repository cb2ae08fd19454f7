#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace bw {

/// The flash over the picture when the first-person player is hurt. It colours the Image beside it.
class PainFade final : public Component {
public:
    Routine FadeIn(Color color, float fadeLength);
};

/// Fades the Image beside it away when a level begins, and back when the level is to be loaded again.
class LevelLoadFade final : public Component {
public:
    void FadeAndLoadLevel(Color color, float fadeLength, bool fadeIn);

private:
    Routine Reveal(float seconds);
    Routine CoverAndReload(float seconds);
    Routine Fade(float from, float to, float seconds);
};

}  // namespace bw
