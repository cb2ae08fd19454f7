#pragma once

namespace bw {

/// Adds every scene of the game to the current world. Scene 0 is where the game begins.
void AddGameScenes();

}  // namespace bw
