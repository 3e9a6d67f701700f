/*
 * Bakes one tile of a scene into Detour tile data, going from triangles through voxels, regions
 * and contours to polygons. tileConfig turns the world-unit settings into voxel counts and padded
 * bounds, and bakeTile then runs the Recast stages in order, each working on the result of earlier
 * ones. A tile without triangles, contours or polygons comes back with empty data and failed
 * unset, whereas a stage that reports an error sets failed. The working buffers are local to the
 * call, and the scene is reached through a const reference.
 */
#include "platform/nav/detail/TileBaker.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "platform/nav/detail/BakeScene.h"

namespace ws::navdetail {
namespace {

// Recast objects must be released by their matching rcFree function. Owning them this way lets
// bakeTile return early from a stage without leaking the earlier results.
template <class T, void (*Free)(T*)>
struct RcDeleter {
    void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, RcDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, RcDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourPtr = std::unique_ptr<rcContourSet, RcDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, RcDeleter<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, RcDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Height and radius round up while climb rounds down, so that voxel rounding errs towards less
// walkable space. With a cell height of 0.2, an agent height of 1.9 becomes 10 cells (9.5 rounded
// up) and a climb of 0.5 becomes 2 (2.5 rounded down).
rcConfig tileConfig(const BakeScene& scene, int tx, int tz) {
    const NavBakeSettings& s = scene.settings();
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = int(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = int(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = int(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = int(s.edgeMaxLength / s.cellSize);
    cfg.maxSimplificationError = s.edgeMaxError;
    // The settings give the side of a square in cells, and Recast wants its area: 8 becomes 64
    // cells.
    cfg.minRegionArea = s.regionMinSize * s.regionMinSize;
    cfg.mergeRegionArea = s.regionMergeSize * s.regionMergeSize;
    cfg.maxVertsPerPoly = s.vertsPerPoly;
    cfg.tileSize = s.tileSize;
    cfg.borderSize = scene.borderCells();
    // The border lies on both sides, so 64 tile cells with a border of 4 make a grid of 72. It
    // lets erosion and regions near the tile's edge take the neighbouring geometry into account.
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    // A distance of 0 turns off height sampling inside polygons; otherwise cells become world
    // units, such as 6 cells of 0.3 to 1.8.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : s.cellSize * s.detailSampleDistance;
    cfg.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;

    const glm::vec3 lo = scene.boundsMin(), hi = scene.boundsMax();
    const float tw = scene.tileWorldSize(), border = cfg.borderSize * cfg.cs;
    // The bounds grow by the same border: with lo.x 0, tiles 10 wide and a border of 1, tile 1
    // spans 9 to 21.
    cfg.bmin[0] = lo.x + tx * tw - border;
    cfg.bmin[1] = lo.y;
    cfg.bmin[2] = lo.z + tz * tw - border;
    cfg.bmax[0] = lo.x + (tx + 1) * tw + border;
    cfg.bmax[1] = hi.y;
    cfg.bmax[2] = lo.z + (tz + 1) * tw + border;
    return cfg;
}

}  // namespace

BakedTile bakeTile(const BakeScene& scene, int tx, int tz) {
    BakedTile out;
    out.x = tx;
    out.z = tz;
    const NavBakeSettings& s = scene.settings();
    const rcConfig cfg = tileConfig(scene, tx, tz);
    rcContext ctx(false);

    std::vector<float> soup;
    std::vector<unsigned char> areas;
    scene.gatherTriangles(tx, tz, glm::vec3(cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]),
                          glm::vec3(cfg.bmax[0], cfg.bmax[1], cfg.bmax[2]), soup, areas);
    // Boxes are not looked at yet, because they only take walkable area away and cannot make a
    // surface alone.
    if (areas.empty()) return out;

    HeightfieldPtr solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) ||
        !rcRasterizeTriangles(&ctx, soup.data(), areas.data(), int(areas.size()), *solid, cfg.walkableClimb)) {
        out.failed = true;
        return out;
    }
    soup = {};
    // This filter can turn low obstacles walkable, so it runs before the two that only take
    // walkable spans away.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactPtr chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        out.failed = true;
        return out;
    }
    solid.reset();

    // Recast sees boxes as hollow shells: clear their inside (and their top) before the
    // erosion, so the agent radius is also kept from them.
    std::vector<const PreparedBox*> boxes;
    scene.gatherBoxes(tx, tz, boxes);
    for (const PreparedBox* box : boxes) {
        std::vector<float> verts;
        // Only x and z of the footprint count; the height range is passed separately.
        for (const glm::vec3& p : box->footprint) verts.insert(verts.end(), {p.x, 0.0f, p.z});
        rcMarkConvexPolyArea(&ctx, verts.data(), int(box->footprint.size()), box->minY - cfg.ch, box->maxY,
                             RC_NULL_AREA, *chf);
    }
    if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
        out.failed = true;
        return out;
    }
    // The regions grow over the distance field, so it comes first. Passing the border size keeps
    // the padding out of the contours.
    if (!rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        out.failed = true;
        return out;
    }
    ContourPtr cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        out.failed = true;
        return out;
    }
    if (cset->nconts == 0) return out;
    PolyMeshPtr pmesh(rcAllocPolyMesh());
    DetailPtr dmesh(rcAllocPolyMeshDetail());
    // The detail mesh takes its heights from the compact heightfield, which therefore has to live
    // until here.
    if (!pmesh || !dmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        out.failed = true;
        return out;
    }
    if (pmesh->npolys == 0) return out;
    // rcBuildPolyMesh leaves the flags at zero, so they are filled in before Detour copies them.
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof(params));
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour expects these three in world units, hence the settings and not the voxel counts in
    // cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    params.tileX = tx;
    params.tileY = tz;
    params.tileLayer = 0;
    // These bounds no longer include the border, which Recast took off while building the
    // contours.
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        out.failed = true;
        return out;
    }
    // Detour allocated the buffer, so it is copied into the vector and given back through dtFree.
    out.data.assign(data, data + size);
    out.polygons = pmesh->npolys;
    dtFree(data);
    return out;
}

}  // namespace ws::navdetail
