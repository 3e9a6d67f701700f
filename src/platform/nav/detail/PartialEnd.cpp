/*
 * Finds the point closest to a target among the polygons a search has visited. nearestReachedPoint
 * runs box queries of growing size, and Detour hands the polygons of each box in batches to
 * NearestReached, which keeps the best across them. It must run before the query starts another
 * search, because that clears the nodes isInClosedList looks at.
 */
#include "platform/nav/detail/PartialEnd.h"

#include <DetourCommon.h>

#include <cfloat>
#include <initializer_list>

namespace ws::navdetail {
namespace {

class NearestReached : public dtPolyQuery {
  public:
    NearestReached(const dtNavMeshQuery& q, const float* target) : q_(q), target_(target) {}
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            if (!q_.isInClosedList(refs[i])) continue;
            float p[3];
            if (dtStatusFailed(q_.closestPointOnPoly(refs[i], target_, p, nullptr))) continue;
            const float d = dtVdistSqr(p, target_);
            if (d < best) {
                best = d;
                ref = refs[i];
                dtVcopy(point, p);
            }
        }
    }
    // Results for the caller; a ref of 0 means no reached polygon has been found.
    float best = FLT_MAX;
    dtPolyRef ref = 0;
    float point[3] = {0, 0, 0};

  private:
    const dtNavMeshQuery& q_;
    const float* target_;
};

}  // namespace

bool nearestReachedPoint(const dtNavMeshQuery& query, const dtQueryFilter& filter, const float* target, dtPolyRef& ref,
                         float* point) {
    NearestReached nearest(query, target);
    // Widen step by step: the nearest reached polygon is usually close, and a small box
    // touches few polygons.
    for (float half : {2.0f, 6.0f, 18.0f, 54.0f}) {
        // Only the horizontal half size grows; the vertical reach stays at 50, so targets well
        // above or below the mesh still find it.
        const float ext[3] = {half, 50.0f, half};
        query.queryPolygons(target, ext, &filter, &nearest);
        if (nearest.ref) break;
    }
    if (!nearest.ref) return false;
    ref = nearest.ref;
    dtVcopy(point, nearest.point);
    return true;
}

}  // namespace ws::navdetail
