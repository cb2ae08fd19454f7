#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/scene/service.h"

namespace bw {

class Camera;
class Drawable;
class Light;

/// The live cameras, lights and drawables of a world. Each frame it moves the particles and sends the
/// visibility notices, with or without a renderer.
class Stage final : public Service {
public:
    Stage() : Service(Order::Picture) {}

    Atmosphere atmosphere;
    std::vector<Camera*> cameras;  ///< In the order they were made.
    std::vector<Light*> lights;

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    const std::vector<Drawable*>& movables() const { return movables_; }
    /// All of them are Models.
    const std::vector<Drawable*>& statics() const { return statics_; }

    /// Changes whenever a static model does. No two stages of a process share a value other than 0.
    std::uint64_t staticRevision() const { return staticRevision_; }
    /// Returns the new revision.
    std::uint64_t NoteStaticChange();

private:
    void FinishFrame() override;
    void OnSceneCleared() override { atmosphere = {}; }

    std::vector<Drawable*>& ListOf(const Drawable& drawable);
    void AdvanceParticles();
    void SendVisibilityNotices();

    std::vector<Drawable*> movables_;
    std::vector<Drawable*> statics_;
    std::uint64_t staticRevision_ = 0;
};

}  // namespace bw
