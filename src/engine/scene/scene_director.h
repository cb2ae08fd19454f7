#pragma once

#include <optional>

#include "engine/scene/scenes.h"

namespace bw {

/// Knows the scenes and which one comes next.
class SceneDirector {
public:
    void Add(SceneDefinition scene) { scenes_.push_back(std::move(scene)); }
    /// Logs an unknown name.
    std::optional<int> IndexOf(std::string_view name) const;
    /// Logs an unknown index. Without `background` the load is due at once.
    void Request(int index, std::shared_ptr<BackgroundLoad> background);

    /// Does this frame's share of a pending load. Returns the builder once the scene is to change.
    std::function<void()> Advance();

    int currentIndex() const { return currentIndex_; }
    const std::string& currentName() const { return currentName_; }

private:
    struct PendingLoad {
        int index = 0;
        std::shared_ptr<BackgroundLoad> background;
        size_t prepared = 0;
    };

    /// Returns whether the background load may finish now.
    bool Prepare(PendingLoad& load);

    std::vector<SceneDefinition> scenes_;
    std::optional<PendingLoad> pending_;
    int currentIndex_ = -1;
    std::string currentName_;
};

}  // namespace bw
