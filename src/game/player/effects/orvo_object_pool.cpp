/*
 * Fills a set of pools with inactive objects, then lends them out in turn so that effects need not
 * be created during play. Callers name a pool by its index and get nothing back if the index is
 * out of range or the pool is empty. An object may be borrowed, attached elsewhere and even
 * destroyed there: its slot is refilled when its turn comes.
 */
#include "game/player/effects/orvo_object_pool.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace bw {

void OrvoObjectPool::OnStart() {
    for (MultiDimensionalPool& pool : objRegistry) {
        // A pool without a template stays empty, and SpawnPooledObj answers for it with none.
        for (int i = 0; pool.poolTemplate && i < pool.poolSize; ++i)
            pool.pooledObjs.emplace_back(MakeFor(pool));
    }
}

Object& OrvoObjectPool::MakeFor(const MultiDimensionalPool& pool) {
    Object& made = Spawn(pool.poolTemplate, object().position(), object().rotation());
    const Ref<Collider> collider = made.Get<Collider>();
    // Set for each object as it is made, so a replacement ignores the player as well.
    if (pool.ignorePlayerCollision && collider && FPSWalkerCapsule)
        Physics::IgnorePair(*collider, *FPSWalkerCapsule);
    made.SetActive(false);
    made.SetParent(object());
    return made;
}

MultiDimensionalPool* OrvoObjectPool::Find(int index) {
    return index >= 0 && index < std::ssize(objRegistry) ? &objRegistry[index] : nullptr;
}

Ref<Object> OrvoObjectPool::SpawnPooledObj(int objRegIndex, Vec3 spawnPosition, Quat spawnRotation) {
    MultiDimensionalPool* pool = Find(objRegIndex);
    if (!pool || pool->pooledObjs.empty()) return nullptr;
    // A reference to the slot, so that a replacement made below is stored in the pool.
    Ref<Object>& obj = pool->pooledObjs[pool->nextActive];
    if (!obj) obj = MakeFor(*pool);  // It was stuck to something that has been destroyed.
    // With three objects the slots go 0, 1, 2, 0: the fourth call takes back the first object even
    // if it is still in use.
    pool->nextActive = (pool->nextActive + 1) % static_cast<int>(pool->pooledObjs.size());
    obj->SetActive(true);
    obj->Place(spawnPosition, spawnRotation);
    return obj;
}

Ref<Object> OrvoObjectPool::RecyclePooledObj(int objRegIndex, Ref<Object> obj) {
    const MultiDimensionalPool* pool = Find(objRegIndex);
    // An object from elsewhere is refused before it can be hidden or moved under this pool.
    if (!pool || !obj || std::ranges::count(pool->pooledObjs, obj) == 0) return nullptr;
    // Taken off whatever it was attached to, so that it no longer goes when that is destroyed.
    obj->SetParent(object());
    obj->SetActive(false);
    return obj;
}

}  // namespace bw
