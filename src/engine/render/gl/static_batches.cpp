#include "engine/render/gl/static_batches.h"

#include <map>

namespace bw::gl {
namespace {

/// Smaller cells cost more draw calls, and larger ones merge more that is never seen.
constexpr float kCellSize = 56;

/// A square of the map. Big models go into bigger ones, where they do not swell the small ones' bounds.
struct Cell {
    int level = 0;
    int x = 0;
    int z = 0;
    auto operator<=>(const Cell&) const = default;  // NOLINT(modernize-use-nullptr): the check misreads <=>
};

Cell CellOf(const Bounds& box) {
    const float width = std::max(box.size().x, box.size().z);
    int level = 0;
    float size = kCellSize;
    for (; width > size * 1.5f; size *= 3) ++level;
    const Vec3 place = glm::floor(box.center() / size);
    return {level, static_cast<int>(place.x), static_cast<int>(place.z)};
}

}  // namespace

void StaticBatches::Refresh(const Stage& stage, GLint mipmapFilter) {
    if (std::exchange(revision_, stage.staticRevision()) != stage.staticRevision()) {
        std::vector<StaticBatch> sorted = Sort(stage.statics());
        for (StaticBatch& batch : sorted) {
            // What casts no shadow is mostly the ground, which the rest hides.
            std::ranges::sort(batch.members, {}, [](const StaticBatch::Member& member) {
                return std::pair(!member.model->castsShadow, member.model->serial());
            });
            const auto same = std::ranges::find(batches_, batch.members, &StaticBatch::members);
            if (same != batches_.end()) batch.Inherit(*same);
        }
        batches_ = std::move(sorted);
    }
    if (!batches_.empty()) textures_.Refresh(mipmapFilter);
}

std::vector<StaticBatch> StaticBatches::Sort(const std::vector<Drawable*>& models) {
    std::vector<StaticBatch> batches;
    std::map<Cell, std::vector<size_t>> batchesByCell;
    for (const Drawable* drawable : models) {
        const auto& model = static_cast<const Model&>(*drawable);
        const Bounds box = model.bounds();
        if (box.empty()) continue;

        const std::optional<int> textureLayer = textures_.LayerOf(model.material.texture);
        Material shared = model.material;
        shared.color = kWhite;
        shared.uvOffset = {};
        if (textureLayer) shared.texture = nullptr;

        std::vector<size_t>& neighbours = batchesByCell[CellOf(box)];
        auto match = std::ranges::find_if(neighbours, [&](size_t index) {
            return batches[index].layer == model.object().layer() && batches[index].material == shared;
        });
        if (match == neighbours.end()) {
            match = neighbours.insert(match, batches.size());
            batches.emplace_back().material = shared;
            batches.back().layer = model.object().layer();
        }
        StaticBatch& batch = batches[*match];
        batch.stacked |= textureLayer > 0;
        batch.bounds.Add(box);
        batch.members.push_back({&model, model.revision(), textureLayer.value_or(0), box});
    }
    return batches;
}

}  // namespace bw::gl
