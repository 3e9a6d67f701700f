/*
 * Builds Detour crowds and agents with one common setup and carries agents between crowds.
 * makeCrowd configures avoidance slot 0 and filter slot 0, and toDetour points its agents at those
 * same slots, so the two must change together. copyAgent first adds the agent through Detour, then
 * overwrites the fresh state this gives it.
 */
#include "platform/nav/detail/CrowdSetup.h"

#include <DetourCommon.h>

#include <cstring>

#include "platform/nav/detail/TileBaker.h"

namespace ws::navdetail {

dtCrowd* makeCrowd(dtNavMesh* nav, int capacity, float maxAgentRadius) {
    dtCrowd* crowd = dtAllocCrowd();
    if (!crowd || !crowd->init(capacity, maxAgentRadius, nav)) {
        // Freeing null does nothing, so this covers both a failed allocation and a failed init.
        dtFreeCrowd(crowd);
        return nullptr;
    }
    // Medium avoidance quality: the default samples far more velocities per agent,
    // which a herd of hundreds cannot afford.
    dtObstacleAvoidanceParams avoid;
    // Starts from the crowd's current values, so the fields not set below keep them.
    std::memcpy(&avoid, crowd->getObstacleAvoidanceParams(0), sizeof(avoid));
    avoid.velBias = 0.5f;
    // 5 directions on 2 rings plus the centre, refined in one pass, give at most 11 candidate
    // velocities per agent.
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 1;
    crowd->setObstacleAvoidanceParams(0, &avoid);

    dtQueryFilter* filter = crowd->getEditableFilter(0);
    filter->setIncludeFlags(kWalkFlag);
    filter->setExcludeFlags(0);
    return crowd;
}

dtCrowdAgentParams toDetour(const NavAgentParams& p) {
    dtCrowdAgentParams d;
    std::memset(&d, 0, sizeof(d));
    d.radius = p.radius;
    d.height = p.height;
    d.maxAcceleration = p.acceleration;
    d.maxSpeed = p.speed;
    // Both ranges scale with the agent: a radius of 0.5 looks 6 units around for neighbours and 15
    // ahead for shortcuts.
    d.collisionQueryRange = p.radius * 12.0f;
    d.pathOptimizationRange = p.radius * 30.0f;
    d.separationWeight = 0.0f;
    d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    (p.avoidance ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
    d.obstacleAvoidanceType = 0;
    d.queryFilterType = 0;
    d.userData = nullptr;
    return d;
}

int copyAgent(dtCrowd& to, const dtCrowdAgent& from) {
    const int idx = to.addAgent(from.npos, &from.params);
    if (idx < 0) return -1;
    dtCrowdAgent* ag = to.getEditableAgent(idx);
    // addAgent leaves a corridor of just the polygon under the agent; this puts the whole path
    // back.
    ag->corridor.setCorridor(from.corridor.getTarget(), from.corridor.getPath(), from.corridor.getPathCount());
    ag->topologyOptTime = from.topologyOptTime;
    ag->desiredSpeed = from.desiredSpeed;
    dtVcopy(ag->dvel, from.dvel);
    dtVcopy(ag->nvel, from.nvel);
    dtVcopy(ag->vel, from.vel);
    ag->partial = from.partial;
    // A request already in the old crowd's queue is known by a handle the new queue never issued.
    // Stepping back to waiting for the queue makes the new crowd submit it afresh.
    ag->targetState = from.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH
                          ? static_cast<unsigned char>(DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE)
                          : from.targetState;
    ag->targetRef = from.targetRef;
    dtVcopy(ag->targetPos, from.targetPos);
    ag->targetReplan = from.targetReplan;
    ag->targetReplanTime = from.targetReplanTime;
    ag->ncorners = from.ncorners;
    std::memcpy(ag->cornerVerts, from.cornerVerts, sizeof(ag->cornerVerts));
    std::memcpy(ag->cornerFlags, from.cornerFlags, sizeof(ag->cornerFlags));
    std::memcpy(ag->cornerPolys, from.cornerPolys, sizeof(ag->cornerPolys));
    return idx;
}

}  // namespace ws::navdetail
