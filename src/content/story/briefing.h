#pragma once

#include <string>
#include <vector>

#include "content/story/portraits.h"
#include "content/story/shot.h"

namespace bw {

/// Its words are the level's; see DialogueKey.
struct BriefingLine {
    Speaker speaker;
    Shot shot;
};

struct BriefingSettings {
    int level = 0;
    std::vector<BriefingLine> lines;  ///< Two or more.
    std::string placeKey;             ///< A text for the title card, below the chapter's; optional.
    float timeLimit = 0;              ///< It ends by itself after so many seconds; 0 for never.
    Ref<Object> controls;
    Ref<Object> playCamera;
    std::vector<Ref<Object>> hidden;  ///< From now until it ends, like the controls.
};

/// The title card, the panel and the camera of a level's briefing, which begins when its root wakes.
Object& BuildBriefing(const BriefingSettings& settings);

}  // namespace bw
