#pragma once

#include <DetourObstacleAvoidance.h>

#include "engine/navigation/internal/walker.h"
#include "engine/scene/world.h"

namespace bw {

/// A world's navigation mesh and live agents. It uses Detour's corridors and avoidance without Detour's
/// crowd, whose paths arrive frames late and whose agents cost as much standing as walking.
class Crowd final : public Service {
public:
    Crowd();

    /// None before a bake.
    WalkMesh* mesh() const { return mesh_.get(); }
    void SetMesh(std::unique_ptr<WalkMesh> mesh);

    void Add(Walker& walker);
    void Remove(Walker& walker);

private:
    /// A walker as the others see it at the start of a frame.
    struct Figure {
        Vec3 position;
        float radius;
        Vec3 velocity;
        Vec3 wanted;
        Walker* walker;
    };

    void Animate() override;
    void OnSceneCleared() override { SetMesh(nullptr); }

    void FindNeighbours(size_t index);
    Vec3 Steer(const Figure& figure);
    Vec3 Shove(const Figure& figure, float seconds) const;

    std::unique_ptr<WalkMesh> mesh_;
    std::vector<Walker*> walkers_;
    std::vector<Figure> figures_;  ///< From west to east.
    std::vector<const Figure*> neighbours_;
    dtObstacleAvoidanceQuery avoidance_;
};

}  // namespace bw
