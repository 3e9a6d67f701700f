#pragma once
// Internal to ws_nav: distances and corners along a crowd agent's path.
#include <DetourCrowd.h>

#include <glm/glm.hpp>
#include <vector>

#include "platform/nav/detail/AgentSlot.h"

namespace ws::navdetail {

/// Reusable buffers for straight-path queries over a whole corridor.
struct CornerScratch {
    std::vector<float> verts;
    std::vector<unsigned char> flags;
    std::vector<dtPolyRef> refs;
};

/// Metres left along the agent's path to its destination: through the corners the
/// crowd found when the end is among them, else a straight path over the whole
/// corridor. Once the known part alone reaches `cutoff` the walk stops there and
/// returns that lower bound with `exact` false. A corridor that ends short of a
/// reachable destination (a first stretch, or the first part of a long path) adds the
/// straight rest; before any planning it is the straight distance.
float pathRemaining(const dtCrowdAgent& ag, const AgentSlot& s, dtNavMeshQuery& query, CornerScratch& scratch,
                    float cutoff, bool& exact);

/// 2D distance to the path's end when it is among the agent's next corners, else -1.
float distanceToEndIfNear(const dtCrowdAgent& ag);

/// The agent's position followed by every corner of its corridor.
void pathCorners(const dtCrowdAgent& ag, dtNavMeshQuery& query, CornerScratch& scratch, std::vector<glm::vec3>& out);

}  // namespace ws::navdetail
