#pragma once
// Internal to ws_nav: what the crowd keeps per agent besides Detour's own record.
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/nav/NavAgentParams.h"

namespace ws::navdetail {

struct AgentSlot {
    uint32_t generation = 1;
    bool used = false;
    bool enabled = true;
    /// Index in the Detour crowd; -1 while disabled or off the mesh.
    int crowdIndex = -1;
    NavAgentParams params;
    /// Where the agent stands while it is not in the Detour crowd.
    glm::vec3 restPosition{0.0f};
    float heading = 0.0f;
    bool stopped = false;
    bool hasDestination = false;
    bool arrived = false;
    glm::vec3 destination{0.0f};
    /// The partial path of this destination was checked for a nearer reachable end.
    bool partialChecked = false;
    /// The agent was sent to that nearer end: its path stays partial.
    bool redirected = false;

    // Read-back caches, valid while their stamp equals the crowd's epoch.
    mutable uint64_t remainingEpoch = 0;
    mutable float remaining = 0.0f;
    mutable uint64_t groundEpoch = 0;
    mutable float groundY = 0.0f;
};

}  // namespace ws::navdetail
