#pragma once

#include <optional>
#include <string>

namespace bw {

/// A level's file, from somewhere other than data/levels.
struct LevelSource {
    std::string path;
    /// In place of what is at `path`, which then only names it in messages.
    std::optional<std::string> text;
};

/// Where the game keeps the file of a level.
std::string LevelPath(int number);

/// Adds the three environments' scenes. Each builds the selected level; if a file is at fault, it logs
/// "file:line: what is wrong", wakes nothing and goes back to the main menu.
void AddLevelScenes();

/// Selects a level and loads its scene, as the menus do; for tests and tools. A `source` stands in for the
/// level's own file until the next call.
void LoadLevel(int number, std::optional<LevelSource> source = {});

}  // namespace bw
