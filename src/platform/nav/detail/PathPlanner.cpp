#include "platform/nav/detail/PathPlanner.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cstring>

#include "platform/nav/detail/NavMeshImpl.h"
#include "platform/nav/detail/PartialEnd.h"

namespace ws::navdetail {
namespace {
// The first stretch: a search of this many steps (the crowd's own figure).
constexpr int kQuickSteps = 20;
// Plan the next part of a long path when this few polygons of the current one are left.
constexpr int kExtendAt = 16;
}  // namespace

PathPlanner::~PathPlanner() {
    dtFreeNavMeshQuery(quick_);
    dtFreeNavMeshQuery(query_);
}

bool PathPlanner::init(const dtNavMesh* nav, const dtQueryFilter* filter) {
    filter_ = filter;
    quick_ = dtAllocNavMeshQuery();
    query_ = dtAllocNavMeshQuery();
    found_.resize(kMaxPathPolys);
    quickFound_.resize(kQuickPolys);
    merged_.resize(kMaxPathPolys + kCorridorPolys);
    return quick_ && query_ && dtStatusSucceed(quick_->init(nav, 512)) &&
           dtStatusSucceed(query_->init(nav, kQueryNodes));
}

void PathPlanner::install(AgentSlot& s, dtCrowdAgent& ag, const float* target, const dtPolyRef* path, int n) {
    float end[3];
    dtVcopy(end, target);
    s.truncated = n > kCorridorPolys;
    if (s.truncated) {
        n = kCorridorPolys;
        query_->closestPointOnPoly(path[n - 1], target, end, nullptr);
    }
    ag.corridor.setCorridor(end, path, n);
    ag.boundary.reset();
    // The crowd's target is the corridor's end: with nothing left to reach it never
    // replans on its own.
    ag.targetState = DT_CROWDAGENT_TARGET_VALID;
    ag.targetRef = path[n - 1];
    dtVcopy(ag.targetPos, end);
    ag.targetReplan = false;
    ag.targetReplanTime = 0.0f;
    ag.partial = false;
    // Fresh corners now, so braking and read-back see the new path before the crowd's
    // next update finds them itself.
    ag.ncorners = ag.corridor.findCorners(ag.cornerVerts, ag.cornerFlags, ag.cornerPolys, DT_CROWDAGENT_MAX_CORNERS,
                                          query_, filter_);
}

void PathPlanner::planQuick(uint32_t slotIndex, AgentSlot& s, dtCrowdAgent& ag) {
    const dtPolyRef from = ag.corridor.getFirstPoly();
    const float* goal = &s.destination.x;
    dtPolyRef* found = quickFound_.data();
    int n = 0;
    if (from && dtStatusSucceed(quick_->initSlicedFindPath(from, s.destinationRef, ag.npos, goal, filter_))) {
        quick_->updateSlicedFindPath(kQuickSteps, nullptr);
        if (dtStatusFailed(quick_->finalizeSlicedFindPath(found, &n, kQuickPolys))) n = 0;
    }
    if (n > 0 && found[n - 1] == s.destinationRef) {
        install(s, ag, goal, found, n);
        s.plan = Plan::Done;
        return;
    }
    if (n > 0) {
        float end[3];
        if (dtStatusFailed(quick_->closestPointOnPoly(found[n - 1], goal, end, nullptr))) dtVcopy(end, ag.npos);
        install(s, ag, end, found, n);
    } else {
        const dtPolyRef here = from;
        install(s, ag, ag.npos, &here, 1);  // stand still while the full path is planned
    }
    s.plan = Plan::Full;
    queue_.push_back({slotIndex, s.serial});
}

void PathPlanner::extendIfNeeded(uint32_t slotIndex, AgentSlot& s, const dtCrowdAgent& ag) {
    if (s.plan != Plan::Done || !s.truncated || ag.corridor.getPathCount() >= kExtendAt) return;
    s.plan = Plan::Full;
    queue_.push_back({slotIndex, s.serial});
}

bool PathPlanner::current(std::vector<AgentSlot>& slots, const Job& job) const {
    if (job.slot >= slots.size()) return false;
    const AgentSlot& s = slots[job.slot];
    return s.used && s.crowdIndex >= 0 && s.serial == job.serial && s.plan == Plan::Full;
}

bool PathPlanner::start(std::vector<AgentSlot>& slots, dtCrowd& crowd, const Job& job) {
    AgentSlot& s = slots[job.slot];
    const dtCrowdAgent* ag = crowd.getAgent(s.crowdIndex);
    // From where the current corridor ends: the agent walks on meanwhile.
    startRef_ = ag->corridor.getLastPoly();
    dtVcopy(startPos_, ag->corridor.getTarget());
    if (!startRef_ ||
        dtStatusFailed(query_->initSlicedFindPath(startRef_, s.destinationRef, startPos_, &s.destination.x, filter_))) {
        s.failed = true;
        s.plan = Plan::Done;
        return false;
    }
    job_ = job;
    searching_ = true;
    return true;
}

void PathPlanner::run(std::vector<AgentSlot>& slots, dtCrowd& crowd, int iterations) {
    while (iterations > 0) {
        if (searching_ && !current(slots, job_)) searching_ = false;  // re-targeted or gone meanwhile
        while (!searching_ && !queue_.empty()) {
            const Job job = queue_.front();
            queue_.pop_front();
            if (current(slots, job)) start(slots, crowd, job);
        }
        if (!searching_) return;
        int done = 0;
        const dtStatus status = query_->updateSlicedFindPath(iterations, &done);
        iterations -= std::max(done, 1);
        if (dtStatusInProgress(status)) continue;
        searching_ = false;
        AgentSlot& s = slots[job_.slot];
        finish(s, *crowd.getEditableAgent(s.crowdIndex), status);
    }
}

void PathPlanner::finish(AgentSlot& s, dtCrowdAgent& ag, dtStatus status) {
    s.plan = Plan::Done;
    int n = 0;
    if (dtStatusFailed(status) ||
        dtStatusFailed(query_->finalizeSlicedFindPath(found_.data(), &n, int(found_.size()))) || n == 0) {
        s.failed = true;
        return;
    }
    const float* goal = &s.destination.x;
    float end[3];
    dtVcopy(end, goal);
    if (found_[n - 1] != s.destinationRef) {
        // Unreachable (or too far for the node pool): end at the reached point nearest
        // the destination, not the approximate one the search settled on.
        s.partial = true;
        query_->closestPointOnPoly(found_[n - 1], goal, end, nullptr);
        dtPolyRef betterRef = 0;
        float better[3];
        if (nearestReachedPoint(*query_, *filter_, goal, betterRef, better) &&
            dtVdist(better, goal) < dtVdist(end, goal) - 0.01f) {
            int m = 0;
            if (dtStatusSucceed(query_->findPath(startRef_, betterRef, startPos_, better, filter_, merged_.data(), &m,
                                                 kMaxPathPolys)) &&
                m > 0 && merged_[m - 1] == betterRef) {
                std::copy(merged_.begin(), merged_.begin() + m, found_.begin());
                n = m;
                dtVcopy(end, better);
            }
        }
    }
    // The walked corridor in front, then the new part (it starts where the corridor
    // ended), without any back-and-forth at the seam.
    const dtPolyRef* path = ag.corridor.getPath();
    const int npath = ag.corridor.getPathCount();
    if (npath == 0 || path[npath - 1] != found_[0]) {
        s.failed = true;
        return;
    }
    int count = 0;
    for (int i = 0; i < npath - 1; ++i) merged_[count++] = path[i];
    for (int i = 0; i < n; ++i) merged_[count++] = found_[i];
    for (int j = 1; j + 1 < count; ++j) {
        if (merged_[j - 1] == merged_[j + 1]) {
            std::memmove(&merged_[j - 1], &merged_[j + 1], sizeof(dtPolyRef) * size_t(count - (j + 1)));
            count -= 2;
            j = std::max(j - 2, 0);
        }
    }
    install(s, ag, end, merged_.data(), count);
}

}  // namespace ws::navdetail
