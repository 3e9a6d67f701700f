// PhysicsWorld: ray casts, sphere casts and overlap tests.
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "platform/base/LogSink.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/Convert.h"
#include "platform/physics/detail/QueryRunner.h"
#include "platform/physics/detail/WorldImpl.h"

namespace ws {

namespace {

/// Turns a caller's direction and distance into a unit direction and a usable length;
/// false when the query can find nothing.
bool prepare(const glm::vec3& direction, float& distance, glm::vec3& unit, const char* what) {
    const float length = std::sqrt(glm::dot(direction, direction));
    // Written as a negated comparison so that NaN fails too. An infinite length, also from squares
    // that overflow, is caught by the second test; the division below then has a usable divisor.
    if (!(length > 1e-12f) || !std::isfinite(length)) {
        log(std::string("PhysicsWorld::") + what + ": zero or invalid direction");
        return false;
    }
    // Zero, negative and NaN distances end here without a log line, unlike a bad direction.
    if (!(distance > 0.0f)) return false;
    // The distance is a reference to the caller's by-value parameter, so the cut value is what the
    // query then runs with; infinity becomes 100000.
    distance = std::min(distance, kMaxQueryDistance);
    // A direction of (0, 3, 4) has length 5 and gives (0, 0.6, 0.8). The caller's direction length
    // does not scale the distance.
    unit = direction / length;
    return true;
}

bool goodRadius(float radius, const char* what) {
    // NaN fails the first comparison and infinity the second.
    if (radius > 0.0f && std::isfinite(radius)) return true;
    log(std::string("PhysicsWorld::") + what + ": radius must be positive");
    return false;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                const QueryFilter& filter) const {
    glm::vec3 unit;
    // unit has no value until prepare returns true, so it must not be read on the early return.
    if (!prepare(direction, maxDistance, unit, "raycast")) return std::nullopt;
    RaycastHit hit;
    if (!detail::rayFirst(*impl_, origin, unit, maxDistance, filter, hit)) return std::nullopt;
    return hit;
}

void PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                              std::vector<RaycastHit>& hits, const QueryFilter& filter) const {
    // Cleared before the checks, so a rejected query leaves an empty list and not the hits of an
    // earlier call.
    hits.clear();
    glm::vec3 unit;
    if (!prepare(direction, maxDistance, unit, "raycastAll")) return;
    detail::rayAll(*impl_, origin, unit, maxDistance, filter, hits);
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                   float maxDistance, const QueryFilter& filter) const {
    glm::vec3 unit;
    if (!goodRadius(radius, "sphereCast")) return std::nullopt;
    if (!prepare(direction, maxDistance, unit, "sphereCast")) return std::nullopt;
    // The sphere lives on the stack for this one call. Its rotation is the identity, since a
    // sphere is the same in every orientation.
    btSphereShape sphere(radius);
    RaycastHit hit;
    if (!detail::sweepFirst(*impl_, sphere, btQuaternion::getIdentity(), origin, unit, maxDistance, filter, hit)) {
        return std::nullopt;
    }
    return hit;
}

void PhysicsWorld::sphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                                 std::vector<RaycastHit>& hits, const QueryFilter& filter) const {
    hits.clear();
    glm::vec3 unit;
    // The radius is checked before the direction, so with both wrong only the radius is logged.
    if (!goodRadius(radius, "sphereCastAll")) return;
    if (!prepare(direction, maxDistance, unit, "sphereCastAll")) return;
    btSphereShape sphere(radius);
    detail::sweepAll(*impl_, sphere, btQuaternion::getIdentity(), origin, unit, maxDistance, filter, hits);
}

void PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, std::vector<ColliderId>& out,
                                 const QueryFilter& filter) const {
    out.clear();
    if (!goodRadius(radius, "overlapSphere")) return;
    btSphereShape sphere(radius);
    const btTransform at(btQuaternion::getIdentity(), detail::toBt(center));
    detail::overlapShape(*impl_, sphere, at, filter, 0.0f, [&out](const detail::ProbeContact& c) {
        // A positive distance is a gap between the surfaces. Exactly 0 is touching and counts as
        // an overlap.
        if (c.distance > 0.0f) return;
        // One collider can be reported with several contacts, so its id is added only once. The
        // search is linear in the number of colliders found so far.
        if (std::find(out.begin(), out.end(), c.collider->id) == out.end()) {
            out.push_back(c.collider->id);
        }
    });
    // Sorting by index makes the order independent of the order in which the contacts were
    // reported.
    std::sort(out.begin(), out.end(), [](ColliderId a, ColliderId b) { return a.index < b.index; });
}

}  // namespace ws
