#pragma once
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <glm/vec3.hpp>
#include <memory>
#include <optional>

#include "platform/physics/QueryTypes.h"

namespace ws::detail {

struct WorldImpl;

/// The geometric questions a character capsule asks the world: how far it can move,
/// how to get out of what it overlaps, and what surface lies under a point.
class CapsuleSweeper {
  public:
    CapsuleSweeper(WorldImpl& world, float radius, float height);

    void resize(float radius, float height);
    /// What the capsule collides with (its own body is left out by the caller's filter).
    void setFilter(const QueryFilter& filter) { filter_ = filter; }

    /// The first thing met moving the capsule centre from `from` by `delta`.
    bool sweep(const glm::vec3& from, const glm::vec3& delta, RaycastHit& hit);
    /// The same for a straight vertical move (delta.x = delta.z = 0): only the leading
    /// end's sphere can meet anything first, and sweeping it alone keeps the ground under
    /// a rising capsule out of the test. Distances are those of the capsule centre.
    bool sweepVertical(const glm::vec3& from, float dy, RaycastHit& hit);
    /// `at` moved out of everything the capsule overlaps (a few passes, deepest first);
    /// static colliders are left out unless `statics`.
    glm::vec3 depenetrate(const glm::vec3& at, bool statics);
    /// Normal of the surface hit by a short ray straight down from `point`, if any.
    std::optional<glm::vec3> surfaceBelow(const glm::vec3& point, float length) const;

  private:
    WorldImpl& world_;
    std::unique_ptr<btCapsuleShape> shape_;
    std::unique_ptr<btSphereShape> end_;
    float halfCylinder_ = 0.0f;
    QueryFilter filter_;
};

}  // namespace ws::detail
