/*
 * Bakes one square tile of the navigation mesh with Recast and packs it for Detour. Bake draws the
 * solids into field_, and each later step builds on the one before it: floor_, outlines_,
 * polygons_, heights_ and finally the packed bytes. The order is therefore fixed, and a TileBaker
 * serves a single bake. The grid is wider than the tile by a border on each side, so that the
 * edges are worked out with knowledge of what lies beyond them. A tile without walkable ground
 * comes back empty, while a failed library step throws.
 */
#include "engine/navigation/internal/tile_baker.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/strings.h"

namespace bw {
namespace {

constexpr float kCellHeight = 0.1f;
constexpr float kOutlineError = 1.3f;  ///< In cells.
// In world units; TracePolygons divides it by the cell size.
constexpr float kLongestEdge = 12;
constexpr float kSmallestIsland = 1.5f;  ///< Square metres.
// Also an area in square metres. Regions below it are merged into a neighbour where that is
// possible.
constexpr float kSmallestRegion = 20;
constexpr float kHeightSampleSpacing = 2;
constexpr float kHeightError = 0.15f;
constexpr float kLinkReach = 1;  ///< How far from the mesh a link may end.
constexpr unsigned short kWalkable = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* stage) {
    if (!succeeded) throw std::runtime_error(Concat("the navigation bake failed at its ", stage));
}

// Not normalized: its length is twice the triangle's area. Callers compare it with its own length
// or use only signs and ratios.
Vec3 NormalOf(const Vec3* corners) {
    return Cross(corners[1] - corners[0], corners[2] - corners[0]);
}

/// The links in the arrays that Detour wants. Each tile takes those that start in it.
struct LinkArrays {
    explicit LinkArrays(const std::vector<NavigationLink>& links)
        : radii(links.size(), kLinkReach),
          flags(links.size(), kWalkable),
          areas(links.size(), RC_WALKABLE_AREA) {
        for (const NavigationLink& link : links) {
            ends.insert(ends.end(), {link.from.x, link.from.y, link.from.z, link.to.x, link.to.y, link.to.z});
            directions.push_back(link.bothWays ? DT_OFFMESH_CON_BIDIR : 0);
        }
    }
    // Only pointers are handed over, so this object must live until dtCreateNavMeshData has run.
    void AddTo(dtNavMeshCreateParams& params) const {
        params.offMeshConVerts = ends.data();
        params.offMeshConRad = radii.data();
        params.offMeshConFlags = flags.data();
        params.offMeshConAreas = areas.data();
        params.offMeshConDir = directions.data();
        params.offMeshConCount = static_cast<int>(radii.size());
    }

    std::vector<float> ends, radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas, directions;
};

class TileBaker {
public:
    // Height and radius are rounded up so that clearances are never too small: a radius of 0.5
    // with cells of 0.2 gives 2.5, so 3 cells, a border of 6 and a side of kTileCells + 12.
    TileBaker(const BakeSource& source, IVec2 place)
        : source_(source),
          settings_(source.settings),
          place_(place),
          cell_(settings_.cellSize),
          headroom_(static_cast<int>(std::ceil(settings_.agentHeight / kCellHeight))),
          climb_(Round(settings_.stepHeight / kCellHeight)),
          radius_(static_cast<int>(std::ceil(settings_.agentRadius / cell_))),
          border_(radius_ + 3),
          side_(kTileCells + 2 * border_) {
        // The grid starts border_ cells before the tile's own corner, so neighbouring grids
        // overlap. The second part of place runs along z.
        bounds_.min = source.bounds.min +
                      Vec3(place.x * kTileCells - border_, 0, place.y * kTileCells - border_) * cell_;
        bounds_.max = bounds_.min + Vec3(side_, 0, side_) * cell_;
        // The sum above left the top at the height of the bottom; every tile spans the full height
        // of the source.
        bounds_.max.y = source.bounds.max.y;
    }

    TileData Bake() {
        std::vector<const BakeSolid*> solids;
        for (const BakeSolid& solid : source_.solids) {
            // Two boxes meet if on each axis the larger minimum does not pass the smaller maximum.
            // Touching counts, and the border is included.
            if (glm::all(glm::lessThanEqual(glm::max(solid.bounds.min, bounds_.min),
                                            glm::min(solid.bounds.max, bounds_.max)))) {
                solids.push_back(&solid);
            }
        }
        if (solids.empty()) return {};

        Require(rcCreateHeightfield(&context_, *field_, side_, side_, &bounds_.min.x, &bounds_.max.x, cell_,
                                    kCellHeight),
                "grid");
        for (const BakeSolid* solid : solids) {
            Rasterize(*solid);
            // Inside a lower solid there is no headroom for an agent, so no floor could survive
            // there anyway.
            if (solid->convex && solid->bounds.size().y > settings_.agentHeight) FillInside(*solid);
        }
        FindFloor();
        return TracePolygons() ? Pack() : TileData{};
    }

private:
    void Rasterize(const BakeSolid& solid) {
        const float leastUp = std::cos(Radians(settings_.maxSlope));
        for (size_t i = 0; i < solid.corners.size(); i += 3) {
            const Vec3* corners = &solid.corners[i];
            const Vec3 normal = NormalOf(corners);
            // Comparing with the length saves normalizing. At a limit of 45 degrees the share must
            // exceed 0.707: a slope of 30 degrees has 0.866 and passes, a wall has 0. A triangle
            // without area fails too, as 0 > 0 is false.
            const unsigned char area = normal.y > leastUp * Length(normal) ? RC_WALKABLE_AREA : RC_NULL_AREA;
            Require(
                rcRasterizeTriangle(&context_, &corners[0].x, &corners[1].x, &corners[2].x, area, *field_, 1),
                "triangles");
        }
    }

    /// Recast sees only surfaces, and would lay a floor inside a tall box.
    void FillInside(const BakeSolid& solid) {
        std::vector<Vec4> planes;
        for (size_t i = 0; i < solid.corners.size(); i += 3) {
            const Vec3 normal = NormalOf(&solid.corners[i]);
            // A point p is inside the solid when Dot(normal, p) <= w holds for every plane, which
            // works only for convex shapes whose normals point outwards.
            planes.emplace_back(normal, Dot(normal, solid.corners[i]));
        }
        const auto cellOf = [&](Vec3 point) {
            // Clamping keeps a solid that reaches past the grid to the columns that exist.
            return glm::clamp(glm::ivec3((point - bounds_.min) / cell_), 0, side_ - 1);
        };
        const glm::ivec3 first = cellOf(solid.bounds.min), last = cellOf(solid.bounds.max);
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x) FillColumn(planes, x, z);
        }
    }

    void FillColumn(const std::vector<Vec4>& planes, int x, int z) {
        const Vec3 foot = bounds_.min + Vec3(x + 0.5f, 0, z + 0.5f) * cell_;
        float low = 0, high = bounds_.size().y;
        for (const Vec4& plane : planes) {
            // Dividing room by plane.y gives the height above foot at which the column crosses the
            // plane; the normal's length cancels out. For a box from 0 to 3 above foot, the top
            // face sets high to 3, the bottom face leaves low at 0, and a side face with negative
            // room rules the column out.
            const float room = plane.w - Dot(Vec3(plane), foot);
            if (plane.y > 0) high = std::min(high, room / plane.y);
            if (plane.y < 0) low = std::max(low, room / plane.y);
            if (plane.y == 0 && room < 0) return;
        }
        // This also drops columns where slanted faces put high below low.
        if (high - low < settings_.agentHeight / 2) return;
        // It ends below the top face, which stays the surface that decides what can be walked on.
        const auto bottom = static_cast<unsigned short>(low / kCellHeight);
        // With high at 3 this is 30 - 1 = 29, one cell under the top.
        const auto top = static_cast<unsigned short>(high / kCellHeight - 1);
        if (bottom < top)
            Require(rcAddSpan(&context_, *field_, x, z, bottom, top, RC_NULL_AREA, 1), "solids");
    }

    // The filters change the spans' areas in field_, so they must run before floor_ is built from
    // them. Ground beyond the bounds is dropped before the erosion, so that the agent's radius is
    // kept clear along that edge as well.
    void FindFloor() {
        rcFilterLowHangingWalkableObstacles(&context_, climb_, *field_);
        rcFilterLedgeSpans(&context_, headroom_, climb_, *field_);
        rcFilterWalkableLowHeightSpans(&context_, headroom_, *field_);
        Require(rcBuildCompactHeightfield(&context_, headroom_, climb_, *field_, *floor_), "floor");
        DropBeyondBounds();
        Require(rcErodeWalkableArea(&context_, radius_, *floor_), "margins");
    }

    /// Tiles are whole, so they reach past the bounds.
    void DropBeyondBounds() {
        for (int z = 0; z < side_; ++z) {
            for (int x = 0; x < side_; ++x) {
                // The test point has the same height for every column; only x and z vary.
                if (source_.bounds.Contains(bounds_.min + Vec3(x + 0.5f, 0, z + 0.5f) * cell_)) continue;
                const rcCompactCell& column = floor_->cells[z * side_ + x];
                std::fill_n(floor_->areas + column.index, static_cast<int>(column.count), RC_NULL_AREA);
            }
        }
    }

    bool TracePolygons() {
        if (floor_->spanCount == 0) return false;
        // Recast wants areas as counts of cells: with cells of 0.5, 1.5 square metres are 6 cells
        // and 20 are 80.
        const auto cellsIn = [&](float area) { return Round(area / (cell_ * cell_)); };
        // The regions grow from the distance field, so it comes first. Passing border_ keeps the
        // border cells out of the outlines.
        Require(rcBuildDistanceField(&context_, *floor_) &&
                    rcBuildRegions(&context_, *floor_, border_, cellsIn(kSmallestIsland),
                                   cellsIn(kSmallestRegion)),
                "regions");
        Require(rcBuildContours(&context_, *floor_, kOutlineError, Round(kLongestEdge / cell_), *outlines_),
                "outlines");
        if (outlines_->nconts == 0) return false;
        Require(rcBuildPolyMesh(&context_, *outlines_, DT_VERTS_PER_POLYGON, *polygons_), "polygons");
        Require(rcBuildPolyMeshDetail(&context_, *polygons_, *floor_, kHeightSampleSpacing, kHeightError,
                                      *heights_),
                "heights");
        return polygons_->npolys > 0;
    }

    TileData Pack() const {
        // Detour's standard filter passes over polygons without flags, so each needs one before
        // packing.
        std::fill_n(polygons_->flags, polygons_->npolys, kWalkable);
        dtNavMeshCreateParams params{};
        params.verts = polygons_->verts;
        params.vertCount = polygons_->nverts;
        params.polys = polygons_->polys;
        params.polyFlags = polygons_->flags;
        params.polyAreas = polygons_->areas;
        params.polyCount = polygons_->npolys;
        params.nvp = polygons_->nvp;
        params.detailMeshes = heights_->meshes;
        params.detailVerts = heights_->verts;
        params.detailVertsCount = heights_->nverts;
        params.detailTris = heights_->tris;
        params.detailTriCount = heights_->ntris;
        params.tileX = place_.x;
        params.tileY = place_.y;
        // These bounds are those of the tile itself, as Recast took the border off when it traced
        // the outlines.
        rcVcopy(params.bmin, polygons_->bmin);
        rcVcopy(params.bmax, polygons_->bmax);
        // Detour takes these three in world units, not in cells like headroom_, radius_ and
        // climb_.
        params.walkableHeight = settings_.agentHeight;
        params.walkableRadius = settings_.agentRadius;
        params.walkableClimb = settings_.stepHeight;
        params.cs = cell_;
        params.ch = kCellHeight;
        params.buildBvTree = true;
        const LinkArrays links(settings_.links);
        links.AddTo(params);

        TileData tile;
        unsigned char* bytes = nullptr;
        Require(dtCreateNavMeshData(&params, &bytes, &tile.size), "packing");
        // Detour allocated the bytes; from here the tile owns them.
        tile.bytes.reset(bytes);
        return tile;
    }

    // Both are references, so the source must outlive the baker.
    const BakeSource& source_;
    const BakeSettings& settings_;
    IVec2 place_;
    float cell_;
    // Members are initialized in the order of their declaration: cell_ must precede radius_,
    // radius_ border_, and border_ side_.
    int headroom_, climb_, radius_, border_, side_;  ///< In cells.
    Bounds bounds_;                                  ///< With the border.

    // False turns off Recast's logging and timing.
    rcContext context_{false};
    Owned<rcHeightfield> field_{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> floor_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcContourSet> outlines_{rcAllocContourSet(), rcFreeContourSet};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

TileData BakeTile(const BakeSource& source, IVec2 place) {
    return TileBaker(source, place).Bake();
}

}  // namespace bw
