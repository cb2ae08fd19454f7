/*
 * Holds at most one pending scene change. A direct load is due at the next Advance, while a
 * background load first works through its preparations and reports by a state shared with the
 * caller. Advance hands back the builder instead of running it.
 */
#include "engine/scene/scene_director.h"

#include "engine/core/log.h"
#include "engine/scene/world_state.h"

namespace bw {
namespace {

constexpr float kPreparedProgress = 0.9f;

}  // namespace

std::optional<int> SceneDirector::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(scenes_, name, &SceneDefinition::name);
    if (found != scenes_.end()) return static_cast<int>(found - scenes_.begin());
    Log::Error("there is no scene named \"", name, "\"");
    return std::nullopt;
}

void SceneDirector::Request(int index, std::shared_ptr<BackgroundLoad> background) {
    if (index < 0 || index >= static_cast<int>(scenes_.size())) {
        Log::Error("there is no scene number ", index);
        return;
    }
    // Replaces an earlier request, whose background state then stays not done.
    pending_ = PendingLoad{index, std::move(background)};
}

bool SceneDirector::Prepare(PendingLoad& load) {
    const SceneDefinition& scene = scenes_[load.index];
    const size_t total = scene.preparations.size();
    // Also takes a scene without preparations, so the division below never meets a zero total.
    if (load.prepared == total) {
        load.background->progress = kPreparedProgress;
        return load.background->mayFinish;
    }
    try {
        // The count moves on before the call, so a step that throws is logged and not tried again.
        scene.preparations[load.prepared++]();
    } catch (const std::exception& fault) {
        Log::Error("preparing scene \"", scene.name, "\": ", fault.what());
    }
    // With 3 preparations this gives 0.3, 0.6 and 0.9; the scene changes one call later at the
    // earliest.
    load.background->progress =
        kPreparedProgress * static_cast<float>(load.prepared) / static_cast<float>(total);
    return false;
}

std::function<void()> SceneDirector::Advance() {
    if (!pending_ || (pending_->background && !Prepare(*pending_))) return nullptr;
    if (pending_->background) *pending_->background = {.progress = 1, .done = true};
    // Set before the builder is handed out, so it already finds the new index and name.
    currentIndex_ = pending_->index;
    currentName_ = scenes_[currentIndex_].name;
    pending_.reset();
    Log::Info("scene \"", currentName_, "\"");
    return scenes_[currentIndex_].build;
}

namespace Scenes {

void Add(SceneDefinition scene) {
    CurrentState().scenes.Add(std::move(scene));
}

void Load(std::string_view name) {
    if (const std::optional<int> index = CurrentState().scenes.IndexOf(name)) Load(*index);
}

void Load(int index) {
    CurrentState().scenes.Request(index, nullptr);
}

std::shared_ptr<BackgroundLoad> LoadInBackground(std::string_view name) {
    SceneDirector& director = CurrentState().scenes;
    auto load = std::make_shared<BackgroundLoad>();
    // An unknown name leaves a load that is already pending in place.
    if (const std::optional<int> index = director.IndexOf(name)) director.Request(*index, load);
    return load;
}

const std::string& CurrentName() {
    return CurrentState().scenes.currentName();
}
int CurrentIndex() {
    return CurrentState().scenes.currentIndex();
}

}  // namespace Scenes
}  // namespace bw
