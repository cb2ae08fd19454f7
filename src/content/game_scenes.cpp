#include "content/game_scenes.h"

#include "engine/scene/scenes.h"

namespace bw {

void AddGameScenes() {
    Scenes::Add({"Empty", [] {}});
}

}  // namespace bw
