#pragma once

#include <map>

#include "engine/render/mesh.h"

namespace bw {

/// Builds each variant of a model once. Keep one as a static in the function that hands the mesh out:
///
///     static MeshCache<CrateSize> cache;
///     return cache.Get(size, [&] { return BuildCrate(size); });
template <class Key>
class MeshCache {
public:
    template <class Build>
    MeshPtr Get(const Key& key, Build&& build) {
        MeshPtr& mesh = meshes_[key];
        if (!mesh) mesh = build();
        return mesh;
    }

private:
    std::map<Key, MeshPtr> meshes_;
};

}  // namespace bw
