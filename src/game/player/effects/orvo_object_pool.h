#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// One pool: `poolSize` objects made from a template.
struct MultiDimensionalPool {
    Template poolTemplate;
    int poolSize = 0;
    int nextActive = 0;
    bool ignorePlayerCollision = false;
    std::vector<Ref<Object>> pooledObjs;
};

/// Pools that are filled when the level starts and hand their objects out in rotation, in use or not.
class OrvoObjectPool final : public Component {
public:
    static inline Ref<OrvoObjectPool> instance;

    std::vector<MultiDimensionalPool> objRegistry;
    Ref<Collider> FPSWalkerCapsule;

    /// None when there is no such pool, or it is empty.
    Ref<Object> SpawnPooledObj(int objRegIndex, Vec3 spawnPosition, Quat spawnRotation);
    /// Hides the object and returns it; none when it is not from that pool.
    Ref<Object> RecyclePooledObj(int objRegIndex, Ref<Object> obj);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    MultiDimensionalPool* Find(int index);
    Object& MakeFor(const MultiDimensionalPool& pool);
};

}  // namespace bw
