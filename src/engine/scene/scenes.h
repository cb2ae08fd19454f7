#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

struct SceneDefinition {
    std::string name;
    /// Makes the scene's objects. They wake together once it returns.
    std::function<void()> build;
    /// Optional work that warms caches and makes no objects. A background load does one a frame.
    std::vector<std::function<void()>> preparations;
};

/// A load that runs while the old scene plays on.
struct BackgroundLoad {
    /// Rises to 0.9 while preparing, and is 1 once the scene has changed.
    float progress = 0;
    bool done = false;
    /// While clear, the load waits at 0.9.
    bool mayFinish = true;
};

/// The current world's scenes. A load takes effect after the current frame and replaces any that is
/// pending; an unknown scene is only logged.
namespace Scenes {

/// Scenes are numbered from 0 in the order they are added.
void Add(SceneDefinition scene);

void Load(std::string_view name);
void Load(int index);
/// The load of an unknown scene never finishes.
std::shared_ptr<BackgroundLoad> LoadInBackground(std::string_view name);

/// Empty before the first load.
const std::string& CurrentName();
/// -1 before the first load.
int CurrentIndex();

}  // namespace Scenes
}  // namespace bw
