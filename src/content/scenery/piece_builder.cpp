/*
 * Collects the triangles, colliders and occluders of one piece of scenery and sorts them into a
 * finished Piece. All drawing goes into a single mesh, and Use marks where a run of one pattern
 * and role begins. Colours stay plain and texture coordinates stay in metres while building.
 * FinishPiece comes last: it finishes each run's vertices, then shares the triangles out by role,
 * pattern and tile. Occluders are only applied at that point, so they may be added before or after
 * the shapes they darken.
 */
#include "content/scenery/piece_builder.h"

#include <map>

#include "engine/core/noise.h"
#include "engine/physics/shapes.h"

namespace bw {
namespace {

// Keeps a patch just above the surface it lies on, so that the two don't flicker through each
// other.
constexpr float kStainLift = 0.012f;
constexpr Color kGroundShade{0.04f, 0.05f, 0.08f};

/// Long pieces are cut into tiles, so that what is out of view can be left out.
float TileSize(const Bounds& bounds) {
    constexpr float kTile = 28;
    const float width = std::max(bounds.size().x, bounds.size().z);
    // Zero means uncut, for anything narrower than 42. From 336 on the tiles grow with the piece,
    // so their number stays small: 400 gives tiles of 100.
    return width < 1.5f * kTile ? 0 : width < 12 * kTile ? kTile : width / 4;
}

/// Courses of tiles run level, whichever way the roof slopes.
Vec2 UvUpTheSlope(const Vertex& vertex) {
    const Vec3 level = Normalized(Cross(kUp, vertex.normal));
    // On a flat face the normal is parallel to kUp and the cross product vanishes. There is no
    // slope to follow, so the vertex keeps its coordinates.
    if (level == Vec3{}) return vertex.uv;
    return {Dot(vertex.position, level), Dot(vertex.position, Cross(vertex.normal, level))};
}

float Weathering(Vec3 position) {
    return 0.93f +
           0.14f *
               SmoothNoise(Vec2{position.x + position.y * 0.6f, position.z - position.y * 0.8f} / 2.3f, 31);
}

}  // namespace

PieceBuilder& PieceBuilder::Use(Pattern pattern, Color paint, Role role, float variation) {
    // A run stores only where it starts. It ends where the next one begins, so every Use also
    // closes the run before it.
    runs_.push_back({mesh().vertices.size(), mesh().indices.size(), pattern, role});
    Paint(paint).Vary(variation).Soften(0);
    return *this;
}

void PieceBuilder::Collide(Substance substance, Vec3 center, Vec3 size) {
    Pose pose = PoseAt(center);
    size *= pose.scale;
    // A box turned by right angles is another upright box, and needs no object of its own.
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    // Absolute axes show how far a unit box reaches along x, y and z. After a quarter turn about y
    // the reach is still 1 each way, and a size of {4, 1, 2} becomes {2, 1, 4}. At 45 degrees it
    // is about 1.41, so the rotation is kept.
    const glm::mat3 reach{glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])};
    if (Distance(reach * Vec3{1}, Vec3{1}) < 1e-3f) {
        size = reach * size;
        pose.rotation = {};
    }
    solids_.push_back({substance, pose.position, pose.rotation, size});
}

void PieceBuilder::CollideWith(Substance substance, const std::function<void()>& build) {
    const size_t firstVertex = mesh().vertices.size();
    const size_t firstIndex = mesh().indices.size();
    build();
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
    for (const Vertex& vertex : std::span(mesh().vertices).subspan(firstVertex))
        positions.push_back(vertex.position);
    // Indices count from the start of the whole mesh, while the copied positions start at zero.
    // With 100 vertices before the build, 103 becomes 3. The built triangles also stay in the mesh
    // and are drawn.
    for (const std::uint32_t index : std::span(mesh().indices).subspan(firstIndex))
        indices.push_back(index - firstVertex);
    solids_.push_back(
        {.substance = substance, .mesh = MakeCollisionMesh(std::move(positions), std::move(indices))});
}

void PieceBuilder::Occlude(Vec3 center, Vec3 size, float rounding) {
    const Pose pose = PoseAt(center);
    occluders_.Add(pose, size * pose.scale / 2.0f, rounding);
}

void PieceBuilder::Rework(const std::function<void()>& build, const std::function<void(Vertex&)>& change) {
    // A count rather than a pointer, because the build may make the vertex array move.
    const size_t first = mesh().vertices.size();
    build();
    for (Vertex& vertex : std::span(mesh().vertices).subspan(first)) change(vertex);
}

void PieceBuilder::Lump(Vec3 center, Vec3 radii, float roughness, int sides, int bands) {
    const float twist = rng.Float(0, 360);
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float pitch = 180.0f * static_cast<float>(band) / static_cast<float>(bands) - 90;
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float yaw = twist + 360 * (static_cast<float>(side) + 0.5f * static_cast<float>(band)) /
                                          static_cast<float>(sides);
            // The first and last rings are poles: all their points fall together, without jitter,
            // so the lump closes although Loft adds no ends. It needs at least one band.
            const Vec3 jitter = band % bands == 0 ? Vec3{} : rng.InBall() * roughness;
            const Vec3 outward =
                band % bands == 0 ? kUp * -Sign(pitch) * 0.88f : FromEuler(pitch, yaw, 0) * kForward;
            ring.points.push_back(center + radii * (outward + jitter));
        }
    }
    Loft(rings, Ends::Open);
}

void PieceBuilder::Grid(IVec2 cells, const std::function<Vertex(Vec2)>& vertexAt) {
    Mesh grid;
    const auto stride = static_cast<std::uint32_t>(cells.x + 1);
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const auto here = static_cast<std::uint32_t>(grid.vertices.size());
            Vertex& vertex = grid.vertices.emplace_back(vertexAt(Vec2(column, row) / Vec2(cells)));
            vertex.uv = {vertex.position.x, vertex.position.z};
            // The last row and column only supply corners for the cells before them. With 2 by 1
            // cells the stride is 3, and the first cell uses 0, 3, 4 and 0, 4, 1.
            if (row == cells.y || column == cells.x) continue;
            grid.indices.insert(grid.indices.end(),
                                {here, here + stride, here + stride + 1, here, here + stride + 1, here + 1});
        }
    }
    Append(grid);
}

void PieceBuilder::Blot(Pattern pattern, Color color, Vec3 center, Vec2 radii, float crispness) {
    Outline inner;
    Outline outer;
    for (const Vec2& point : Oval(radii, 12)) {
        outer.push_back(point * rng.Float(0.7f, 1.15f));
        // The inner edge is a share of the outer point in the same direction, so it never crosses
        // it. A crispness of 1 puts both edges together and leaves no fade.
        inner.push_back(outer.back() * Lerp(rng.Float(0.35f, 0.7f), 1, crispness));
    }
    AddFadingPatch(pattern, color, center, inner, outer);
}

void PieceBuilder::ShadeGround(Vec3 center, Vec2 size, float spread, float opacity) {
    AddFadingPatch(Pattern::Plain, kGroundShade.WithAlpha(opacity), center, Rectangle(size, 0.01f),
                   Rectangle(size + 2 * spread, spread * 0.7f));
}

void PieceBuilder::AddFadingPatch(Pattern pattern, Color color, Vec3 center, const Outline& inner,
                                  const Outline& outer) {
    Use(pattern, color, Role::Stain);
    Mesh patch;
    const auto add = [&](Vec2 point, Color shade) {
        patch.vertices.push_back(
            {center + Vec3{point.x, kStainLift, point.y}, kUp, point + Vec2{center.x, center.z}, shade});
    };
    const auto count = static_cast<std::uint32_t>(inner.size());
    for (const Vec2& point : inner) add(point, color);
    for (const Vec2& point : outer) add(point, color.WithAlpha(0));
    // The centre has to be added last, as the triangles below expect it at 2 * count. Both
    // outlines must have the same number of points, since they are joined pair by pair.
    add({}, color);
    for (std::uint32_t a = 0; a < count; ++a) {
        const std::uint32_t b = (a + 1) % count;
        patch.indices.insert(patch.indices.end(),
                             {2 * count, a, b, a, a + count, b + count, a, b + count, b});
    }
    // Reversing the whole list also reverses each triangle, so the patch faces up whichever way
    // the outline runs.
    if (SignedArea(outer) > 0) std::ranges::reverse(patch.indices);
    Append(patch);
}

// Call this once, at the very end: it moves the solids out and changes the vertices in place. The
// bounds are taken first, because the tile size depends on the whole piece.
Piece PieceBuilder::FinishPiece() {
    Mesh& whole = mesh();
    const float tileSize = TileSize(whole.ComputeBounds());
    Use(Pattern::Plain, kWhite);  // Ends the last run.

    struct Share {
        Mesh mesh;
        std::unordered_map<std::uint32_t, std::uint32_t> newIndices;
    };
    std::map<std::tuple<Role, Pattern, int, int>, Share> shares;
    for (size_t i = 0; i + 1 < runs_.size(); ++i) {
        const Run& run = runs_[i];
        for (size_t v = run.firstVertex; v < runs_[i + 1].firstVertex; ++v)
            FinishVertex(whole.vertices[v], run);
        for (size_t first = run.firstIndex; first < runs_[i + 1].firstIndex; first += 3) {
            // The first corner decides for the whole triangle, so a tile can stick out past its
            // edge. A vertex used in two tiles is copied into each.
            const Vec3 corner = whole.vertices[whole.indices[first]].position;
            const glm::ivec3 tile = tileSize > 0 ? glm::floor(corner / tileSize) : Vec3{};
            Share& share = shares[{run.role, run.pattern, tile.x, tile.z}];
            for (const std::uint32_t index : std::span(whole.indices).subspan(first, 3)) {
                const auto [entry, isNew] = share.newIndices.try_emplace(index, share.mesh.vertices.size());
                if (isNew) share.mesh.vertices.push_back(whole.vertices[index]);
                share.mesh.indices.push_back(entry->second);
            }
        }
    }

    Piece piece{.solids = std::move(solids_)};
    for (const auto& [key, share] : shares)
        piece.parts.push_back({std::get<Pattern>(key), std::get<Role>(key), share.mesh});
    return piece;
}

Pose PieceBuilder::PoseAt(Vec3 center) const {
    glm::mat3 axes{frame()};
    // A mirrored frame can't be written as a rotation, so one axis is flipped back before the
    // quaternion is made.
    if (glm::determinant(axes) < 0) axes[0] = -axes[0];  // A box is its own mirror image.
    const Vec3 scale{Length(axes[0]), Length(axes[1]), Length(axes[2])};
    const Quat rotation = glm::quat_cast(glm::mat3{axes[0] / scale.x, axes[1] / scale.y, axes[2] / scale.z});
    return {frame() * Vec4{center, 1}, Normalized(rotation), scale};
}

void PieceBuilder::FinishVertex(Vertex& vertex, const Run& run) const {
    const PatternTexture& pattern = TextureOf(run.pattern);
    if (run.pattern == Pattern::RoofTile || run.pattern == Pattern::Slate) vertex.uv = UvUpTheSlope(vertex);
    vertex.uv /= pattern.metres;
    // Dividing by the texture's mean colour cancels its tint, so that on average the surface shows
    // the paint: a mean of 0.5 doubles the vertex colour.
    const Color lift{1 / pattern.mean.r, 1 / pattern.mean.g, 1 / pattern.mean.b};
    vertex.color = (vertex.color.ToColor() * lift).Shaded(Weathering(vertex.position));
    if (run.role != Role::Stain && run.role != Role::Floor) occluders_.Bake(vertex);
}

}  // namespace bw
