/*
 * Turns baked tile bytes into a Detour mesh with its query and filter, then answers path, ray and
 * height questions from them. Loading happens once in fromData, which also totals tiles, polygons
 * and bounds, so the getters only read stored values. Queries first snap a position to a polygon
 * with findNearestPoly and go on from that polygon reference. They share one dtNavMeshQuery, whose
 * search state each path search overwrites, even though the methods are const.
 */
#include "platform/nav/NavMesh.h"

#include <algorithm>
#include <cfloat>

#include "platform/base/LogSink.h"
#include "platform/nav/detail/MeshBlob.h"
#include "platform/nav/detail/NavMeshImpl.h"
#include "platform/nav/detail/PartialEnd.h"
#include "platform/nav/detail/TileBaker.h"

namespace ws {
namespace {
// Detour takes float[3]; this relies on glm::vec3 holding x, y and z next to each other, as do the
// &v.x arguments below.
const float* fv(const glm::vec3& v) {
    return &v.x;
}
}  // namespace

std::shared_ptr<NavMesh> NavMesh::fromData(std::shared_ptr<const std::vector<uint8_t>> data) {
    if (!data) return nullptr;
    std::string error;
    dtNavMesh* nav = navdetail::unpackTiles(data->data(), data->size(), error);
    if (!nav) {
        log("nav: cannot load mesh: " + error);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->nav = nav;
    impl->data = std::move(data);
    impl->query = dtAllocNavMeshQuery();
    if (!impl->query || dtStatusFailed(impl->query->init(nav, navdetail::kQueryNodes))) {
        log("nav: cannot create a mesh query");
        return nullptr;
    }
    impl->filter.setIncludeFlags(navdetail::kWalkFlag);
    impl->filter.setExcludeFlags(0);

    bool first = true;
    // The const reference selects Detour's public getTile overload; the non-const one is private.
    const dtNavMesh& cnav = *nav;
    for (int i = 0; i < cnav.getMaxTiles(); ++i) {
        const dtMeshTile* tile = cnav.getTile(i);
        // Tile slots without a header are empty and count towards neither the totals nor the
        // bounds.
        if (!tile || !tile->header) continue;
        ++impl->tiles;
        impl->polys += tile->header->polyCount;
        const glm::vec3 lo(tile->header->bmin[0], tile->header->bmin[1], tile->header->bmin[2]);
        const glm::vec3 hi(tile->header->bmax[0], tile->header->bmax[1], tile->header->bmax[2]);
        // The first tile sets the bounds outright, so the initial values of bmin and bmax never
        // stretch them.
        impl->bmin = first ? lo : glm::min(impl->bmin, lo);
        impl->bmax = first ? hi : glm::max(impl->bmax, hi);
        first = false;
    }
    return std::shared_ptr<NavMesh>(new NavMesh(std::move(impl)));
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
NavMesh::~NavMesh() = default;

const std::shared_ptr<const std::vector<uint8_t>>& NavMesh::bakedData() const {
    return impl_->data;
}
glm::vec3 NavMesh::boundsMin() const {
    return impl_->bmin;
}
glm::vec3 NavMesh::boundsMax() const {
    return impl_->bmax;
}
int NavMesh::tileCount() const {
    return impl_->tiles;
}
int NavMesh::polygonCount() const {
    return impl_->polys;
}

std::optional<glm::vec3> NavMesh::nearestPoint(const glm::vec3& pos, const glm::vec3& ext) const {
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    // Detour reports success with a zero reference when the box holds no polygon, so both the
    // status and ref have to be checked.
    if (dtStatusFailed(impl_->query->findNearestPoly(fv(pos), fv(ext), &impl_->filter, &ref, &nearest.x)) || !ref)
        return std::nullopt;
    return nearest;
}

NavPath NavMesh::findPath(const glm::vec3& from, const glm::vec3& to, const glm::vec3& ext) const {
    NavPath out;
    dtNavMeshQuery& q = *impl_->query;
    dtPolyRef startRef = 0, endRef = 0;
    glm::vec3 start, end;
    if (dtStatusFailed(q.findNearestPoly(fv(from), fv(ext), &impl_->filter, &startRef, &start.x)) || !startRef ||
        dtStatusFailed(q.findNearestPoly(fv(to), fv(ext), &impl_->filter, &endRef, &end.x)) || !endRef)
        return out;

    std::vector<dtPolyRef> polys(navdetail::kMaxPathPolys);
    int count = 0;
    const dtStatus status =
        q.findPath(startRef, endRef, &start.x, &end.x, &impl_->filter, polys.data(), &count, int(polys.size()));
    if (dtStatusFailed(status) || count == 0) return out;
    // A search that is blocked, or runs out of nodes or buffer, still succeeds in Detour with a
    // path that stops early; the last polygon tells the cases apart.
    const bool partial = polys[count - 1] != endRef;
    if (partial) {
        glm::vec3 closest = end;
        q.closestPointOnPoly(polys[count - 1], &end.x, &closest.x, nullptr);
        // Detour's partial end is approximate; walk instead to the reached point
        // truly nearest the destination.
        dtPolyRef betterRef = 0;
        glm::vec3 better;
        std::vector<dtPolyRef> retry(polys.size());
        int retryCount = 0;
        // The second search runs only for a gain of more than 1 cm: with closest 3.00 m from the
        // destination, a better point at 2.995 m is ignored and one at 2.50 m is tried. It
        // replaces the first path only if it really ends in betterRef. nearestReachedPoint has to
        // come before it, since a new findPath clears the nodes of the previous search.
        if (navdetail::nearestReachedPoint(q, impl_->filter, &end.x, betterRef, &better.x) &&
            glm::distance(better, end) < glm::distance(closest, end) - 0.01f &&
            dtStatusSucceed(q.findPath(startRef, betterRef, &start.x, &better.x, &impl_->filter, retry.data(),
                                       &retryCount, int(retry.size()))) &&
            retryCount > 0 && retry[retryCount - 1] == betterRef) {
            polys.swap(retry);
            count = retryCount;
            closest = better;
        }
        end = closest;
    }
    // Room for the start, the end and a turn at each crossing between polygons: 3 polygons get 5
    // slots.
    const int maxCorners = count + 2;
    std::vector<float> corners(size_t(maxCorners) * 3);
    int ncorners = 0;
    if (dtStatusFailed(q.findStraightPath(&start.x, &end.x, polys.data(), count, corners.data(), nullptr, nullptr,
                                          &ncorners, maxCorners)))
        return out;
    out.corners.reserve(ncorners);
    for (int i = 0; i < ncorners; ++i) out.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    // Set last, so each earlier return leaves the path Invalid and without corners.
    out.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return out;
}

NavRaycastHit NavMesh::raycast(const glm::vec3& from, const glm::vec3& to) const {
    NavRaycastHit hit;
    hit.point = to;
    dtNavMeshQuery& q = *impl_->query;
    const glm::vec3 ext(2.0f, 4.0f, 2.0f);
    dtPolyRef startRef = 0;
    glm::vec3 start;
    // With no mesh near the start the walk counts as blocked at once, at fraction 0 and at the
    // unsnapped position.
    if (dtStatusFailed(q.findNearestPoly(fv(from), fv(ext), &impl_->filter, &startRef, &start.x)) || !startRef) {
        hit.hit = true;
        hit.fraction = 0.0f;
        hit.point = from;
        return hit;
    }
    float t = FLT_MAX;
    glm::vec3 normal(0.0f);
    dtPolyRef path[256];
    int npath = 0;
    if (dtStatusFailed(q.raycast(startRef, &start.x, fv(to), &impl_->filter, &t, &normal.x, path, &npath, 256)))
        return hit;
    // Detour leaves t at FLT_MAX when the ray reaches its end, so only t up to 1 is a wall. On a
    // 10 m ray, t = 0.4 stops the walk 4 m from the snapped start.
    hit.hit = t <= 1.0f;
    hit.fraction = hit.hit ? t : 1.0f;
    hit.normal = hit.hit ? normal : glm::vec3(0.0f);
    glm::vec3 p = start + (to - start) * hit.fraction;
    // The walk is planar; lift the end point onto the polygon it stopped in.
    float h = p.y;
    if (npath > 0 && dtStatusSucceed(q.getPolyHeight(path[npath - 1], &p.x, &h))) p.y = h;
    hit.point = p;
    return hit;
}

std::optional<float> NavMesh::sampleHeight(const glm::vec3& pos, float verticalRange) const {
    dtNavMeshQuery& q = *impl_->query;
    // The box is only 5 cm wide each way so that a polygon beside the column is not picked; the
    // lower limit on the range keeps the box from becoming flat.
    const glm::vec3 ext(0.05f, std::max(verticalRange, 0.01f), 0.05f);
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    if (dtStatusFailed(q.findNearestPoly(fv(pos), fv(ext), &impl_->filter, &ref, &nearest.x)) || !ref)
        return std::nullopt;
    float h = nearest.y;
    if (dtStatusFailed(q.getPolyHeight(ref, fv(pos), &h))) return std::nullopt;
    return h;
}

}  // namespace ws
