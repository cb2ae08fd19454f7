#pragma once

#include "engine/ui/sprite.h"

namespace bw {

inline const Vec2 kChapterPictureSize{760, 340};

/// The sky and skyline of a card's level, with the emblem of its mission.
SpritePtr ChapterPicture(int card);

// Without an emblem, to fill a screen. These are painted at once.
SpritePtr ChapterBackdrop(int card);
/// The harbour at dusk.
SpritePtr TitleBackdrop();

}  // namespace bw
