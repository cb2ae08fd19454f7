#pragma once

#include <string>
#include <vector>

#include "content/story/shot.h"

namespace bw {

struct CutsceneShot {
    Shot shot;
    std::string captionKey;  ///< Optional.
};

/// The shots one after another, with the level's Skip button. It hides `next` until it is over or skipped.
/// Throws std::bad_optional_access for a level that cannot have a cutscene.
Object& BuildCutscene(int level, const std::vector<CutsceneShot>& shots, Object& next);

}  // namespace bw
