#pragma once
// Internal to ws_nav: making Detour crowds and agents the same way for the game's crowd
// and for the raw baseline the benchmark compares it with.
#include <DetourCrowd.h>

#include "platform/nav/NavAgentParams.h"

namespace ws::navdetail {

/// A crowd over `nav` for `capacity` agents, with the avoidance quality and query
/// filter every crowd of the game uses. Null on failure.
dtCrowd* makeCrowd(dtNavMesh* nav, int capacity, float maxAgentRadius);

/// Detour's parameters for an agent (speed is the top speed; the crowd lowers it
/// per frame for braking).
dtCrowdAgentParams toDetour(const NavAgentParams& p);

/// Adds a copy of `from` (position, velocity, path, request) to `to`; the new index,
/// or -1 when `to` is full. A request waiting in the old crowd's path queue is queued
/// again in the new one.
int copyAgent(dtCrowd& to, const dtCrowdAgent& from);

}  // namespace ws::navdetail
