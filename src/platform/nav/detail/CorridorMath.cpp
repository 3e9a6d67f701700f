/*
 * Measures and lists what is left of a crowd agent's path. pathRemaining first adds up the corners
 * the crowd already holds, and queries the whole corridor only when these stop short of the end
 * and stay below the cutoff. pathCorners makes that query whenever the agent's target is valid.
 * Both go through straightCorridor, which overwrites the caller's scratch, so its corners last
 * only until the next call with the same buffers.
 */
#include "platform/nav/detail/CorridorMath.h"

#include <DetourCommon.h>

namespace ws::navdetail {
namespace {

// Straight path over the agent's whole corridor, into scratch; returns the corner count.
int straightCorridor(const dtCrowdAgent& ag, dtNavMeshQuery& query, CornerScratch& s) {
    const int npath = ag.corridor.getPathCount();
    if (npath == 0) return 0;
    // Room for the start, the end and a turn at each portal between neighbouring polygons: 5
    // polygons have 4 portals, so 6 points fit into 7 slots.
    const int maxCorners = npath + 2;
    s.verts.resize(size_t(maxCorners) * 3);
    s.flags.resize(maxCorners);
    s.refs.resize(maxCorners);
    int n = 0;
    if (dtStatusFailed(query.findStraightPath(ag.npos, ag.corridor.getTarget(), ag.corridor.getPath(), npath,
                                              s.verts.data(), s.flags.data(), s.refs.data(), &n, maxCorners)))
        return 0;
    return n;
}

}  // namespace

float pathRemaining(const dtCrowdAgent& ag, const AgentSlot& s, dtNavMeshQuery& query, CornerScratch& scratch,
                    float cutoff, bool& exact) {
    exact = true;
    if (!s.hasDestination()) return 0.0f;
    const float* goal = &s.destination.x;
    if (s.plan == Plan::Quick || s.failed || ag.targetState != DT_CROWDAGENT_TARGET_VALID)
        return dtVdist(ag.npos, goal);  // no path yet: the crow's flight, never a false 0

    float sum = 0.0f;
    const float* from = ag.npos;
    // Without corners the sum is taken straight to the corridor's target below, so the end counts
    // as reached and no query is made.
    bool reachedEnd = ag.ncorners == 0;
    for (int i = 0; i < ag.ncorners; ++i) {
        const float* c = &ag.cornerVerts[i * 3];
        sum += dtVdist(from, c);
        from = c;
        if (ag.cornerFlags[i] & DT_STRAIGHTPATH_END) reachedEnd = true;
    }
    if (ag.ncorners == 0) sum = dtVdist(ag.npos, ag.corridor.getTarget());
    if (!reachedEnd) {
        // The unknown rest can only add length: with corners summing to 30 and a cutoff of 25, the
        // answer is 30 and inexact.
        if (sum >= cutoff) {
            exact = false;
            return sum;
        }
        const int n = straightCorridor(ag, query, scratch);
        if (n > 0) {
            // The query's path starts at the agent again, so the corner sum is replaced, not added
            // to.
            sum = 0.0f;
            from = ag.npos;
            for (int i = 0; i < n; ++i) {
                sum += dtVdist(from, &scratch.verts[i * 3]);
                from = &scratch.verts[i * 3];
            }
        }
    }
    // A partial path already ends as near as the agent can get, so the gap beyond it is not
    // counted.
    if (!s.partial && ag.corridor.getLastPoly() != s.destinationRef) sum += dtVdist(ag.corridor.getTarget(), goal);
    return sum;
}

float distanceToEndIfNear(const dtCrowdAgent& ag) {
    if (ag.ncorners == 0 || !(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return -1.0f;
    return dtVdist2D(ag.npos, &ag.cornerVerts[(ag.ncorners - 1) * 3]);
}

void pathCorners(const dtCrowdAgent& ag, dtNavMeshQuery& query, CornerScratch& scratch, std::vector<glm::vec3>& out) {
    out.clear();
    // Added before the target check, so the result holds at least the agent's position.
    out.emplace_back(ag.npos[0], ag.npos[1], ag.npos[2]);
    if (ag.targetState != DT_CROWDAGENT_TARGET_VALID) return;
    const int n = straightCorridor(ag, query, scratch);
    // findStraightPath starts with the agent's own position; it is already first.
    for (int i = 1; i < n; ++i)
        out.emplace_back(scratch.verts[i * 3], scratch.verts[i * 3 + 1], scratch.verts[i * 3 + 2]);
}

}  // namespace ws::navdetail
