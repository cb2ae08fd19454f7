#include "content/game_scenes.h"

#include "content/frontend/frontend_scenes.h"
#include "content/level/practice_yard.h"
#include "content/level/skirmish.h"
#include "content/level/street.h"
#include "content/loader/level_loader.h"
#include "content/rig/soldier_range.h"
#include "content/rig/test_range.h"
#include "engine/scene/scenes.h"
#include "game/common/scene_names.h"

namespace bw {

void AddGameScenes() {
    Scenes::Add({std::string(SceneName::Loading), BuildLoadingScene});
    Scenes::Add({std::string(SceneName::MainMenu), BuildMainMenuScene});
    Scenes::Add({std::string(kYardScene), BuildPracticeYard});
    Scenes::Add({std::string(kSkirmishScene), BuildSkirmish});
    Scenes::Add({"Street", BuildStreetScene});
    Scenes::Add({std::string(kTestRangeScene), [] { BuildTestRange(); }});
    Scenes::Add({std::string(kSoldierRangeScene), [] { BuildSoldierRange(); }});
    AddLevelScenes();
}

}  // namespace bw
