#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/physics/QueryTypes.h"

class btCollisionShape;
class btConvexShape;
class btQuaternion;
class btTransform;

namespace ws::detail {

struct ColliderRecord;
struct WorldImpl;

/// Distance within which a shape counts as touching what it starts against; Bullet's
/// sweeps stop at fraction 0 inside the same gap.
inline constexpr float kTouchDistance = 0.001f;

/// One contact between a probe shape and a collider, as overlap queries see it.
struct ProbeContact {
    const ColliderRecord* collider = nullptr;
    /// Point on the collider's surface.
    glm::vec3 point{0.0f};
    /// Unit normal from the collider towards the probe.
    glm::vec3 normal{0.0f};
    /// Signed distance between the surfaces: negative when they overlap.
    float distance = 0.0f;
};

/// Fills `hit` from a collider record (ids and user data).
void describeHit(const ColliderRecord& collider, RaycastHit& hit);

/// Nearest collider along a ray; `direction` must be unit length.
bool rayFirst(WorldImpl& world, const glm::vec3& origin, const glm::vec3& direction, float distance,
              const QueryFilter& filter, RaycastHit& hit);
/// Every collider along a ray, once each (its nearest point), sorted near to far.
void rayAll(WorldImpl& world, const glm::vec3& origin, const glm::vec3& direction, float distance,
            const QueryFilter& filter, std::vector<RaycastHit>& hits);

/// Every collider the shape at `at` touches within `threshold` (metres, >= 0).
void overlapShape(WorldImpl& world, btCollisionShape& shape, const btTransform& at, const QueryFilter& filter,
                  float threshold, const std::function<void(const ProbeContact&)>& visit);

/// A convex shape moved without turning from `origin` along unit `direction`. Colliders
/// the shape touches at its start are skipped, or reported at distance 0 with
/// filter.reportInitialOverlaps.
bool sweepFirst(WorldImpl& world, btConvexShape& shape, const btQuaternion& rotation, const glm::vec3& origin,
                const glm::vec3& direction, float distance, const QueryFilter& filter, RaycastHit& hit);
/// A plain sweep of `delta` from `from`: Bullet's own answer, including a stop at
/// distance 0 against what the shape already touches when moving into it (and no stop
/// when moving away). The character mover relies on exactly that.
bool sweepNearest(WorldImpl& world, btConvexShape& shape, const glm::vec3& from, const glm::vec3& delta,
                  const QueryFilter& filter, RaycastHit& hit);

/// As sweepFirst, every collider once (its first contact), sorted near to far.
void sweepAll(WorldImpl& world, btConvexShape& shape, const btQuaternion& rotation, const glm::vec3& origin,
              const glm::vec3& direction, float distance, const QueryFilter& filter, std::vector<RaycastHit>& hits);

}  // namespace ws::detail
