/*
 * Plans paths for crowd agents that still wait for the crowd's queue, using a search query of its
 * own. run picks waiting agents in turn, start records the request and opens a sliced search, and
 * finish merges the result into the agent's corridor. One search can span several run calls, so
 * the recorded agent, polygons and end position identify it, and stillWaiting compares them with
 * the agent before each slice. Until init has allocated the query, run does nothing.
 */
#include "platform/nav/detail/PathBudget.h"

#include <cstring>

#include <DetourCommon.h>

#include "platform/nav/detail/NavMeshImpl.h"

namespace ws::navdetail {

PathBudget::~PathBudget() { dtFreeNavMeshQuery(query_); }

bool PathBudget::init(const dtNavMesh* nav) {
    query_ = dtAllocNavMeshQuery();
    return query_ && dtStatusSucceed(query_->init(nav, kQueryNodes));
}

// False once the agent is gone, has a new target or has been taken into the crowd's queue; the
// unfinished search is then dropped. Walking alone does not end it, since that shortens the
// corridor at the front and leaves the last polygon.
bool PathBudget::stillWaiting(dtCrowd& crowd) const {
    if (agent_ < 0 || agent_ >= crowd.getAgentCount()) return false;
    const dtCrowdAgent* ag = crowd.getAgent(agent_);
    return ag && ag->active && ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE &&
           ag->corridor.getLastPoly() == startRef_ && ag->targetRef == endRef_ &&
           dtVequal(ag->targetPos, endPos_);
}

bool PathBudget::start(dtCrowd& crowd, int idx) {
    const dtCrowdAgent* ag = crowd.getAgent(idx);
    // Searches from the corridor's end instead of the agent's position, so the result still fits
    // after the agent has moved.
    startRef_ = ag->corridor.getLastPoly();
    endRef_ = ag->targetRef;
    dtVcopy(endPos_, ag->targetPos);
    agent_ = idx;
    const dtStatus s = query_->initSlicedFindPath(startRef_, endRef_, ag->corridor.getTarget(), endPos_,
                                                  crowd.getFilter(ag->params.queryFilterType));
    if (dtStatusFailed(s)) {
        agent_ = -1;
        return false;
    }
    return true;
}

void PathBudget::run(dtCrowd& crowd, int iterations) {
    if (!query_) return;
    const int capacity = crowd.getAgentCount();
    // Counts across all searches of this call, so each agent is looked at no more than once and
    // the loop ends even if every start fails.
    int scanned = 0;
    while (iterations > 0) {
        if (agent_ >= 0 && !stillWaiting(crowd)) agent_ = -1;  // re-targeted, queued or removed meanwhile
        if (agent_ < 0) {
            bool found = false;
            for (; scanned < capacity && !found; ++scanned) {
                const int idx = cursor_;
                // Moves on before the agent is tested and is kept between calls, so low indices
                // get no preference. With 4 agents, index 3 is followed by 0.
                cursor_ = (cursor_ + 1) % capacity;
                const dtCrowdAgent* ag = crowd.getAgent(idx);
                if (ag && ag->active && ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE &&
                    ag->corridor.getPathCount() > 0)
                    found = start(crowd, idx);
            }
            if (!found) return;
        }
        int done = 0;
        const dtStatus s = query_->updateSlicedFindPath(iterations, &done);
        // Charges at least one step, so a slice that reports no progress cannot loop forever: from
        // 100, 30 steps leave 70 and 0 steps leave 99.
        iterations -= done > 0 ? done : 1;
        // If the budget is spent here, agent_ stays set and the next call resumes the same search.
        if (dtStatusInProgress(s)) continue;
        if (dtStatusSucceed(s)) finish(crowd);
        agent_ = -1;
    }
}

void PathBudget::finish(dtCrowd& crowd) {
    int nres = 0;
    const int maxPath = int(sizeof(result_) / sizeof(result_[0]));
    const dtStatus s = query_->finalizeSlicedFindPath(result_, &nres, maxPath);
    if (dtStatusFailed(s) || nres == 0) return;
    dtCrowdAgent* ag = crowd.getEditableAgent(agent_);

    // The agent walked on while we searched: the new path starts where its corridor
    // ends, so keep the walked corridor in front and drop any back-and-forth.
    const dtPolyRef* path = ag->corridor.getPath();
    const int npath = ag->corridor.getPathCount();
    // The two parts can only be joined at a shared polygon; otherwise the agent is left waiting as
    // it was.
    if (npath == 0 || path[npath - 1] != result_[0]) return;
    dtPolyRef merged[256];
    int n = 0;
    // Leaves out the corridor's last polygon because the result begins with it: A B C and C D give
    // A B C D.
    for (int i = 0; i < npath - 1 && n < maxPath; ++i) merged[n++] = path[i];
    for (int i = 0; i < nres && n < maxPath; ++i) merged[n++] = result_[i];
    // Equal polygons on both sides of j mean a step out and back. A B C joined with C B D gives A
    // B C B D; at j = 2 both neighbours are B, two entries go and A B D remains. j then steps
    // back, as the removal can bring a new pair together.
    for (int j = 1; j + 1 < n; ++j) {
        if (merged[j - 1] == merged[j + 1]) {
            std::memmove(merged + (j - 1), merged + (j + 1), sizeof(dtPolyRef) * size_t(n - (j + 1)));
            n -= 2;
            j = j >= 2 ? j - 2 : 0;
        }
    }
    float target[3];
    dtVcopy(target, ag->targetPos);
    // The path ends in another polygon than requested, so the target is moved onto that last
    // polygon, where the corridor needs it.
    if (merged[n - 1] != ag->targetRef) {
        float nearest[3];
        if (dtStatusFailed(query_->closestPointOnPoly(merged[n - 1], target, nearest, nullptr))) return;
        dtVcopy(target, nearest);
    }
    // The agent is changed only from here on, so each earlier return leaves its request untouched.
    ag->corridor.setCorridor(target, merged, n);
    // Drops the cached walls around the agent, so they are collected again for the new corridor.
    ag->boundary.reset();
    ag->partial = dtStatusDetail(s, DT_PARTIAL_RESULT);
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    ag->targetReplanTime = 0.0f;
}

}  // namespace ws::navdetail
