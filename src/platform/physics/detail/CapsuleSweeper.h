#pragma once
#include <memory>
#include <optional>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <glm/vec3.hpp>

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
    /// `at` moved out of everything the capsule overlaps (a few passes, deepest first).
    glm::vec3 depenetrate(const glm::vec3& at);
    /// Normal of the surface hit by a short ray straight down from `point`, if any.
    std::optional<glm::vec3> surfaceBelow(const glm::vec3& point, float length) const;

private:
    WorldImpl& world_;
    std::unique_ptr<btCapsuleShape> shape_;
    QueryFilter filter_;
};

}  // namespace ws::detail
