#pragma once
// Internal to ws_nav: where an unreachable destination's path should really end.
#include <DetourNavMeshQuery.h>

namespace ws::navdetail {

/// Detour ends a path to an unreachable point at the polygon whose entry edge came
/// closest, which on big polygons can be metres from the truly closest reachable spot.
/// After a search of `query` that failed to reach `target`, this finds among the
/// polygons that search reached the point nearest to `target`, looking out to about
/// 50 m. False when the search reached nothing near it.
bool nearestReachedPoint(const dtNavMeshQuery& query, const dtQueryFilter& filter, const float* target, dtPolyRef& ref,
                         float* point);

}  // namespace ws::navdetail
