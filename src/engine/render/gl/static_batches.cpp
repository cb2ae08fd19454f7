#include "engine/render/gl/static_batches.h"

namespace bw::gl {
namespace {

/// Smaller cells cull more closely and cost more draw calls.
constexpr float kCellSize = 28;

/// A square of the map. Big models go into bigger ones, where they do not swell the small ones' bounds.
struct Cell {
    int level = 0;
    int x = 0;
    int z = 0;
    auto operator<=>(const Cell&) const = default;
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

IndexRange StaticBatch::RangeAt(float distance) const {
    IndexRange range;
    for (const Run& run : runs_) {
        if (run.drawDistance >= distance) range.count += run.range.count;
    }
    return range;
}

const GpuMesh& StaticBatch::mesh() {
    if (mesh_) return *mesh_;
    PackedMesh merged;
    for (const auto& [model, revision, textureLayer] : members_) {
        Pose pose = model->object().pose();
        pose.position -= origin;
        merged.Append(*model->mesh(), pose, model->material.color, model->material.uvOffset, textureLayer);
    }
    mesh_.emplace().Upload(merged, GL_STATIC_DRAW);
    return *mesh_;
}

void StaticBatch::ArrangeRuns() {
    std::ranges::sort(members_, {}, [](const Member& member) {
        return std::tuple(-member.model->drawDistance, !member.model->castsShadow, member.model->serial());
    });
    std::uint32_t next = 0;
    for (const Member& member : members_) {
        const Model& model = *member.model;
        if (runs_.empty() || runs_.back().drawDistance != model.drawDistance ||
            runs_.back().castsShadow != model.castsShadow) {
            runs_.push_back({{next, 0}, model.drawDistance, model.castsShadow});
        }
        const auto count = static_cast<std::uint32_t>(model.mesh()->indices.size());
        runs_.back().range.count += count;
        next += count;
    }
    origin = glm::round(bounds.center());
}

void StaticBatches::Refresh(const Stage& stage, GLint mipmapFilter) {
    if (std::exchange(revision_, stage.staticRevision()) != stage.staticRevision()) {
        std::vector<StaticBatch> sorted = Sort(stage.statics());
        for (StaticBatch& batch : sorted) {
            batch.ArrangeRuns();
            const auto same = std::ranges::find(batches_, batch.members_, &StaticBatch::members_);
            if (same != batches_.end()) batch.mesh_ = std::move(same->mesh_);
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
        batch.members_.push_back({&model, model.revision(), textureLayer.value_or(0)});
    }
    return batches;
}

}  // namespace bw::gl
