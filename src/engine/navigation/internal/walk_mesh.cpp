/*
 * Bakes the source's tiles on several threads, loads them into one Detour mesh and answers
 * searches on it. Inside, positions are relative to origin_: Nearest takes a world point and
 * returns a mesh one, FindPath, Corners and NearestOn stay in mesh coordinates, and ToGround leads
 * back to the world. A route is therefore found by Nearest, then FindPath, then Corners, and
 * converted last.
 */
#include "engine/navigation/internal/walk_mesh.h"

#include <atomic>
#include <bit>
#include <future>
#include <thread>

#include "engine/navigation/internal/tile_baker.h"
#include "engine/physics/physics.h"

namespace bw {
namespace {

/// A polygon's reference has this many bits for its tile and its place in that.
constexpr int kReferenceBits = 22;
constexpr float kMostTiles = 1 << 13;
constexpr float kTallestBake = 800;
// The most nodes that Detour's query accepts, since it numbers them in 16 bits.
constexpr int kSearchNodes = 65535;
/// How far above and below the mesh the ground may lie.
constexpr float kGroundAbove = 0.5f;
constexpr float kGroundBelow = 0.8f;

/// Row by row, on all cores. The result does not depend on which thread bakes what.
std::vector<TileData> BakeTiles(const BakeSource& source, IVec2 grid) {
    const int count = grid.x * grid.y;
    std::vector<TileData> tiles(count);
    std::atomic<int> next = 0;
    const auto work = [&] {
        // The shared counter gives an index to one thread only. In a grid 5 wide, index 7 is
        // column 2, row 1.
        for (int i = next++; i < count; i = next++) tiles[i] = BakeTile(source, {i % grid.x, i / grid.x});
    };
    std::vector<std::future<void>> helpers;
    const int threads = std::min(count, static_cast<int>(std::thread::hardware_concurrency()));
    for (int i = 1; i < threads; ++i) helpers.push_back(std::async(std::launch::async, work));
    work();
    // get passes on an exception from a helper. Should work throw above, the futures wait in their
    // destructors, before tiles and next go.
    for (std::future<void>& helper : helpers) helper.get();
    std::erase_if(tiles, [](const TileData& tile) { return !tile.bytes; });
    return tiles;
}

void Require(dtStatus status) {
    if (dtStatusFailed(status)) throw std::runtime_error("the navigation mesh has too many polygons");
}

}  // namespace

WalkMesh::WalkMesh(const BakeSource& source) : origin_(source.origin), layers_(source.settings.layers) {
    const float tileSize = kTileCells * source.settings.cellSize;
    const Vec3 size = source.bounds.size();
    const Vec2 grid = glm::ceil(Vec2{size.x, size.z} / tileSize);
    // Compared as floats, before the grid becomes integers that could overflow, and negated so
    // that NaN is refused too.
    if (!(grid.x * grid.y <= kMostTiles && size.y <= kTallestBake)) {
        throw std::invalid_argument("the navigation bake covers too much: give it smaller bounds");
    }
    std::vector<TileData> tiles = BakeTiles(source, IVec2(grid));

    // A power of two, because Detour gives tile and polygon numbers whole bits: 100 tiles make 128
    // places of 32768 polygons.
    const size_t capacity = std::bit_ceil(std::max<size_t>(tiles.size(), 64));
    const dtNavMeshParams params{{source.bounds.min.x, source.bounds.min.y, source.bounds.min.z},
                                 tileSize,
                                 tileSize,
                                 static_cast<int>(capacity),
                                 static_cast<int>((1 << kReferenceBits) / capacity)};
    Require(mesh_.init(&params));
    for (TileData& tile : tiles) {
        // With more polygons than maxPolys, their numbers would spill into the tile's bits of a
        // reference.
        const bool fits =
            reinterpret_cast<const dtMeshHeader*>(tile.bytes.get())->polyCount <= params.maxPolys;
        // The mesh takes the bytes only on success, so until Require has passed, the tile still
        // frees them.
        Require(fits ? mesh_.addTile(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr)
                     : DT_FAILURE);
        static_cast<void>(tile.bytes.release());  // The mesh owns them now.
    }
    Require(query_.init(&mesh_, kSearchNodes));
}

std::optional<MeshPoint> WalkMesh::Nearest(Vec3 point, float reach) const {
    const Vec3 center = FromWorld(point);
    if (!std::isfinite(LengthSquared(center))) return std::nullopt;
    // Most points lie on the mesh, and a small search finds them cheaply. The mesh floats a little.
    constexpr float kFirstReach = 1, kGrowth = 4, kWidestReach = 4000, kFloat = 0.25f;
    reach = std::min(reach, kWidestReach);
    for (float tried = std::min(reach, kFirstReach);; tried = std::min(reach, tried * kGrowth)) {
        const Vec3 half{tried, tried + kFloat, tried};
        MeshPoint found;
        query_.findNearestPoly(&center.x, &half.x, &filter_, &found.polygon, &found.position.x);
        Vec3 gap = found.position - center;
        gap.y = MoveToward(gap.y, 0, kFloat);
        // The box reaches farther at its corners than along its axes, so a find beyond `tried` may
        // hide a nearer polygon outside the box; a wider search decides.
        if (found.polygon && Length(gap) <= tried) return found;
        if (!(tried < reach)) return std::nullopt;
    }
}

Vec3 WalkMesh::ToGround(Vec3 position) const {
    const Vec3 point = position + origin_;
    const auto ground = Physics::CastRay({point + kUp * kGroundAbove, -kUp}, kGroundAbove + kGroundBelow,
                                         layers_, Among::Scenery);
    return ground ? ground->point : point;
}

MeshPath WalkMesh::FindPath(const MeshPoint& from, const MeshPoint& to) const {
    std::array<dtPolyRef, kLongestPath - 1> polygons;  // A corridor must keep one place free.
    int count = 0;
    query_.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter_, polygons.data(),
                    &count, static_cast<int>(polygons.size()));
    // The path holds at least the start polygon, which FindRoute's back() and the corridor rely
    // on.
    if (count == 0) return {{from.polygon}, from.position};
    // The last polygon differs from the goal's when the goal cannot be reached or the path is cut
    // at 1023 polygons.
    const dtPolyRef last = polygons[count - 1];
    return {{polygons.begin(), polygons.begin() + count},
            last == to.polygon ? to.position : NearestOn(last, to.position)};
}

std::vector<Vec3> WalkMesh::Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const {
    std::vector<Vec3> corners(polygons.size() + 2);
    int count = 0;
    query_.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), &corners[0].x,
                            nullptr, nullptr, &count, static_cast<int>(corners.size()));
    corners.resize(count);
    return corners;
}

Vec3 WalkMesh::NearestOn(dtPolyRef polygon, Vec3 position) const {
    Vec3 nearest = position;
    query_.closestPointOnPoly(polygon, &position.x, &nearest.x, nullptr);
    return nearest;
}

}  // namespace bw
