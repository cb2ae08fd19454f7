// A level file of any bytes builds its level, or is refused with a message and leads back to the menu.
// The first byte picks the level whose file it stands in for.
#include "content/game_scenes.h"
#include "content/loader/level_loader.h"
#include "fuzzers/stage.h"
#include "game/level/level_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int level = 1 + data[0] % bw::kLevelCount;
    if (!bw::IsLevel(level)) return 0;
    bw::FuzzStage stage;
    bw::AddGameScenes();
    bw::LoadLevel(level,
                  bw::LevelSource{bw::LevelPath(level), std::string(bw::AsText({data + 1, size - 1}))});
    for (int frame = 0; frame < 3; ++frame) bw::World::Current().Step(1.0f / 30);
    return 0;
}
