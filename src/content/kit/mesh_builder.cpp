/*
 * Turns shapes into the vertices and indices of one mesh. Corners pass through Place(), which
 * moves them by the current frame and attaches the current bones, then through AddFace() or
 * AddCap(), which find the face's normal, and on to AddVertices() and AddTriangle(). Faces built
 * this way share no vertices, because normal, shade and texture projection belong to the face;
 * Append() instead copies finished vertices and keeps their sharing. Paint, bones, softness and
 * frame are read when a shape is added, so set them before it. Once skinning is on, the skin list
 * must stay as long as the vertex list.
 */
#include "content/kit/mesh_builder.h"

#include <stdexcept>
#include <utility>

namespace bw {
namespace {

constexpr float kLeastArea = 1e-9f;

/// Points to the front of a face and is as long as the face is large.
template <class Corners>
Vec3 AreaVector(const Corners& corners) {
    Vec3 twice;
    // A fan from the first corner. In a concave face some of its triangles turn the other way and
    // subtract, so the sum still holds.
    for (size_t i = 2; i < corners.size(); ++i) {
        const Vec3 first = corners[0].position;
        twice += Cross(corners[i - 1].position - first, corners[i].position - first);
    }
    return twice / 2.0f;
}

/// Unlike Normalized(), keeps the direction of the tiny vectors that tiny faces have.
Vec3 Direction(Vec3 v) {
    const float length = Length(v);
    // A zero vector comes back as zero, which AddVertices() relies on to notice a missing normal.
    return length > 0 ? v / length : v;
}

Vec2 ProjectedUv(Vec3 position, Vec3 normal) {
    const Vec3 size = glm::abs(normal);
    // Drops the axis the face looks along most: a normal of (0.6, 0.7, 0.4) is largest in y, so x
    // and z are used. A tie with y counts as a wall.
    if (size.y > size.x && size.y > size.z) return {position.x, position.z};
    return {size.x > size.z ? position.z : position.x, position.y};
}

}  // namespace

SkinWeights OnBone(int bone) {
    return OnBones(bone, bone, 0);
}

SkinWeights OnBones(int first, int second, float share) {
    // The two weights add up to exactly 255: a share of 0.25 gives 64 to the second bone and
    // leaves 191 for the first.
    const auto weight = static_cast<std::uint8_t>(Round(Saturate(share) * 255));
    return {{static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second), 0, 0},
            {static_cast<std::uint8_t>(255 - weight), weight, 0, 0}};
}

Ring Ring::Level(const Outline& outline, Vec3 center, Quat rotation) {
    Ring ring;
    for (const Vec2& p : outline) ring.points.push_back(center + rotation * Vec3{p.x, 0, p.y});
    return ring;
}

Ring Ring::Upright(const Outline& outline, Vec3 center) {
    Ring ring;
    for (const Vec2& p : outline) ring.points.push_back(center + Vec3{p, 0});
    return ring;
}

MeshBuilder& MeshBuilder::Paint(Color color) {
    paint_ = color;
    return *this;
}

MeshBuilder& MeshBuilder::Vary(float amount) {
    variation_ = amount;
    return *this;
}

MeshBuilder& MeshBuilder::Soften(float amount) {
    softness_ = amount;
    return *this;
}

MeshBuilder& MeshBuilder::Skin(SkinWeights weights) {
    // Fills in entries for vertices added before skinning began, so that entry i keeps belonging
    // to vertex i.
    mesh_.skin.resize(mesh_.vertices.size());
    skin_ = weights;
    skinned_ = true;
    return *this;
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    AddFace(std::array{Place(a), Place(b), Place(c)}, paint_, mirrored());
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    AddFace(std::array{Place(a), Place(b), Place(c), Place(d)}, paint_, mirrored());
}

void MeshBuilder::Sheet(const std::vector<Vec3>& corners) {
    std::vector<Corner> placed;
    placed.reserve(corners.size());
    for (const Vec3& corner : corners) placed.push_back(Place(corner));
    // Each side gets its own vertices, since the two need opposite normals.
    for (const bool reversed : {false, true}) AddFace(placed, paint_, reversed);
}

void MeshBuilder::Loft(const std::vector<Ring>& rings, Ends ends) {
    if (rings.size() < 2) throw std::invalid_argument("A loft needs at least two rings");
    const size_t sides = rings[0].points.size();
    std::vector<Corner> grid;
    grid.reserve(rings.size() * sides);
    for (const Ring& ring : rings) {
        if (ring.points.size() != sides || sides < 3) {
            throw std::invalid_argument("The rings of a loft need the same number of points, three or more");
        }
        // One ring with its own bones is enough to make the whole mesh skinned; the current bones
        // stay as they are.
        if (ring.skin && !skinned_) Skin(skin_);
        for (const Vec3& point : ring.points)
            grid.push_back({Place(point).position, ring.skin.value_or(skin_)});
    }
    const auto cell = [&](size_t first) {
        // Wraps round within the ring: with 4 sides, corner 7 is followed by 7 - 3 + 0 = 4, not by
        // 8, which starts the next ring.
        const size_t next = first - first % sides + (first + 1) % sides;
        return std::array{first, next, next + sides, first + sides};
    };
    const auto face = [&](size_t first) {
        const auto at = cell(first);
        return std::array{grid[at[0]], grid[at[1]], grid[at[2]], grid[at[3]]};
    };
    const size_t cells = grid.size() - sides;
    const std::span<const Corner> firstRing{grid.data(), sides}, lastRing{grid.data() + cells, sides};

    // The sign of the enclosed volume tells which side is the outside.
    const Vec3 origin = grid[0].position;
    // The cap of the first ring is left out: measured from a point on that ring, a flat cap adds
    // nothing. Positions are already in the mesh's axes, so this test covers mirrored frames and
    // rings of either direction, and mirrored() isn't needed here.
    float volume = Dot(AreaVector(lastRing), lastRing[0].position - origin);
    for (size_t i = 0; i < cells; ++i) {
        const auto corners = face(i);
        volume += Dot(AreaVector(corners), (corners[0].position + corners[2].position) / 2.0f - origin);
    }
    const bool reversed = volume < 0;

    if (softness_ > 0) {
        for (size_t i = 0; i < cells; ++i) {
            // Each cell counts the same whatever its size, and a collapsed one adds zero.
            const Vec3 normal = Direction(AreaVector(face(i))) * (reversed ? -1.0f : 1.0f);
            for (const size_t corner : cell(i)) grid[corner].roundNormal += normal;
        }
    }
    Color color = rings[0].color.value_or(paint_);
    // The two caps look opposite ways along the loft, so they're wound against each other.
    if (ends == Ends::Closed) AddCap(firstRing, color, !reversed);
    for (size_t i = 0; i < cells; ++i) {
        // A ring without a colour keeps the one before it. With 4 sides, cell 9 lies in the band
        // after ring 2. The last ring's colour can only reach the closing cap.
        color = rings[i / sides].color.value_or(color);
        AddFace(face(i), color, reversed);
    }
    if (ends == Ends::Closed) AddCap(lastRing, rings.back().color.value_or(color), reversed);
}

void MeshBuilder::Append(const Mesh& other) {
    // The inverse transpose keeps normals square to their faces under uneven scale. It needs a
    // frame that doesn't flatten any axis.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3{frame_}));
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = Place(vertex.position).position;
        vertex.normal = Direction(turnNormal * vertex.normal);
        mesh_.vertices.push_back(vertex);
    }
    if (skinned_) mesh_.skin.resize(mesh_.vertices.size(), skin_);
    const bool reversed = mirrored();
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        AddTriangle(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2],
                    reversed);
    }
}

MeshPtr MeshBuilder::Finish() {
    // Only the mesh is reset; paint, bones, frame and the random sequence carry over to whatever
    // is built next.
    return std::make_shared<const Mesh>(std::exchange(mesh_, {}));
}

MeshBuilder::Corner MeshBuilder::Place(Vec3 point) const {
    return {Vec3{frame_ * Vec4{point, 1}}, skin_};
}

bool MeshBuilder::mirrored() const {
    // Mirroring one axis turns the winding round, while mirroring two cancels out.
    return glm::determinant(glm::mat3{frame_}) < 0;
}

void MeshBuilder::AddFace(std::span<const Corner> corners, Color color, bool reversed) {
    const Vec3 area = AreaVector(corners);
    if (Length(area) < kLeastArea) return;
    const std::uint32_t first = AddVertices(corners, Direction(reversed ? -area : area), color);
    // The fan fills convex faces only; AddCap() takes those that may be concave.
    for (std::uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i, reversed);
}

void MeshBuilder::AddCap(std::span<const Corner> corners, Color color, bool reversed) {
    const Vec3 area = AreaVector(corners);
    if (Length(area) < kLeastArea) return;
    // Turns the face flat so that its z can be dropped. Triangulate() accepts either direction and
    // keeps it, so the indices fit the original corners.
    const Quat flatten = Inverse(LookAlong(Direction(area)));
    std::vector<Corner> crisp;
    Outline outline;
    for (const Corner& corner : corners) {
        // Leaves the round normal at zero, so caps stay flat however soft the sides are.
        crisp.push_back({corner.position, corner.skin});
        outline.emplace_back(flatten * (corner.position - corners[0].position));
    }
    const std::uint32_t first = AddVertices(crisp, Direction(reversed ? -area : area), color);
    for (const auto [a, b, c] : Triangulate(outline)) AddTriangle(first + a, first + b, first + c, reversed);
}

std::uint32_t MeshBuilder::AddVertices(std::span<const Corner> corners, Vec3 normal, Color color) {
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    // One draw for the whole face, so its corners match. Adding a face earlier shifts the shades
    // of those after it.
    const Rgba8 shade = color.Shaded(1 + rng_.Float(-variation_, variation_));
    for (const Corner& corner : corners) {
        const Vec3 lit = Direction(Lerp(normal, Direction(corner.roundNormal), softness_));
        // At full softness a corner without a round normal comes out as zero and falls back to the
        // face's own. The projection uses the flat normal, so softening never moves the texture.
        mesh_.vertices.push_back(
            {corner.position, lit == Vec3{} ? normal : lit, ProjectedUv(corner.position, normal), shade});
        if (skinned_) mesh_.skin.push_back(corner.skin);
    }
    return first;
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, bool reversed) {
    const Vec3 corner = mesh_.vertices[a].position;
    // Drops the collapsed half of a quad with two equal corners, as at a cone's tip. Its vertices
    // stay, so indices already given out remain valid.
    if (Length(Cross(mesh_.vertices[b].position - corner, mesh_.vertices[c].position - corner)) < kLeastArea)
        return;
    mesh_.indices.insert(mesh_.indices.end(), {a, reversed ? c : b, reversed ? b : c});
}

}  // namespace bw
