/*
 * Merges the members of a batch into one vertex buffer and chooses for each viewer which index
 * ranges to draw. The first Select runs Merge, which bakes pose, colour and texture offset into
 * the vertices and lets SortByFacing group each member's triangles by direction. Select then tests
 * the plane of each group and sends indices only if the choice has changed. The facings are
 * matched to members by position, so the order of members must not change after merging.
 */
#include "engine/render/gl/static_batch.h"

namespace bw::gl {
namespace {

/// A plane that every viewer is in front of, and none behind.
const Vec4 kAlways{0, 0, 0, 1};
constexpr size_t kAxisSides = 6;

/// Which of +x, -x, +y, -y, +z and -z the vector points along; kAxisSides for none.
size_t AxisSideOf(Vec3 v) {
    const float squared = LengthSquared(v);
    for (int axis = 0; axis < 3; ++axis) {
        // Squares spare the root and allow a tilt of about 0.18 degrees. For (0, -2, 0), 4 exceeds
        // 3.99996 and the result is 1 * 2 + 1 = 3, which is -y. A zero vector fails the strict
        // comparison on each axis and counts as none.
        if (v[axis] * v[axis] > squared * 0.99999f) return axis * 2 + (v[axis] < 0);
    }
    return kAxisSides;
}

}  // namespace

// The same mesh is returned each time with the latest choice in it, so draw one selection before
// asking for the next.
const GpuMesh& StaticBatch::Select(const std::function<bool(const Member&)>& wanted, Vec4 viewer) {
    if (!merged_) Merge();
    std::vector<IndexRange> ranges;
    for (size_t i = 0; i < members.size(); ++i) {
        if (!wanted(members[i])) continue;
        for (const Facing& facing : merged_->facings[i]) {
            // For a direction, w = 0 drops the plane's offset and only the way the faces look
            // counts.
            if (glm::dot(facing.plane, viewer) >= 0) ranges.push_back(facing.range);
        }
    }
    if (ranges != merged_->selected) {
        merged_->mesh.UploadIndices(merged_->indices, ranges, GL_STREAM_DRAW);
        merged_->selected = std::move(ranges);
    }
    return merged_->mesh;
}

void StaticBatch::Merge() {
    Merged& merged = merged_.emplace();
    PackedMesh packed;
    for (const Member& member : members) {
        const Model& model = *member.model;
        const std::uint32_t first = packed.indexCount();
        Pose pose = model.object().pose();
        pose.position -= origin();
        packed.Append(*model.mesh(), pose, model.material.color, model.material.uvOffset,
                      member.textureLayer);
        // SortByFacing rewrites everything from first to the end of the indices, so it has to run
        // before the next member is appended.
        merged.facings.push_back(material.twoSided
                                     ? std::vector{Facing{{first, packed.indexCount() - first}, kAlways}}
                                     : SortByFacing(packed, first, pose.rotation));
    }
    merged.mesh.UploadCorners(packed.corners, GL_STATIC_DRAW);
    merged.indices = std::move(packed.indices);
    merged.indices.shrink_to_fit();
}

// Most faces of a building look along one of its own axes, and half of those look away.
std::vector<StaticBatch::Facing> StaticBatch::SortByFacing(PackedMesh& mesh, std::uint32_t firstIndex,
                                                           Quat rotation) {
    struct Side {
        std::vector<std::uint32_t> indices;
        Bounds extent;  ///< Along the model's axes.
    };
    std::array<Side, kAxisSides + 1> sides;
    // Normals are compared in the model's own axes, so the walls of a turned building still fall
    // into the six sides.
    const glm::mat3 toModel = glm::mat3_cast(Inverse(rotation));
    for (size_t first = firstIndex; first + 2 < mesh.indices.size(); first += 3) {
        const auto triangle = std::span(mesh.indices).subspan(first, 3);
        const auto corner = [&](int i) { return mesh.corners[triangle[i]].position; };
        Side& side = sides[AxisSideOf(toModel * Cross(corner(1) - corner(0), corner(2) - corner(0)))];
        side.indices.insert(side.indices.end(), triangle.begin(), triangle.end());
        // One corner is enough, as the corners of a triangle facing along an axis share their
        // place on that axis, but for the small tilt allowed above.
        side.extent.Add(toModel * corner(0));
    }

    constexpr float kSlack = 0.05f;
    std::vector<Facing> facings;
    // The groups hold copies of the member's indices, so its stretch is cut off and written back
    // group by group.
    mesh.indices.resize(firstIndex);
    for (size_t i = 0; i < sides.size(); ++i) {
        const auto& [indices, extent] = sides[i];
        if (indices.empty()) continue;
        Facing& facing = facings.emplace_back(
            Facing{{mesh.indexCount(), static_cast<std::uint32_t>(indices.size())}, kAlways});
        mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
        if (i == kAxisSides) continue;
        const int axis = static_cast<int>(i / 2);
        Vec3 normal;
        normal[axis] = i % 2 == 0 ? 1 : -1;
        // The rearmost face decides, so that no visible one is dropped. With +x faces at 2 and 5
        // the offset is 0.05 - 2, and the group is drawn from x = 1.95 onward.
        facing.plane = {rotation * normal, kSlack - Dot(normal, i % 2 == 0 ? extent.min : extent.max)};
    }
    return facings;
}

}  // namespace bw::gl
