#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/physics/PhysicsLayers.h"

namespace ws {

class TerrainData;
struct TriangleMesh;

/// The kinds of collision shape.
enum class ColliderShape : uint8_t { Box, Sphere, Capsule, Mesh, Terrain };

/// One collider of a body. Build it with one of the named constructors, then set the
/// common fields.
struct ColliderDesc {
    ColliderShape shape = ColliderShape::Box;
    /// Box: half the size along each local axis, metres.
    glm::vec3 halfExtents{0.5f};
    /// Sphere and capsule radius, metres.
    float radius = 0.5f;
    /// Capsule: total height along local Y including both caps, metres (at least 2·radius).
    float height = 2.0f;
    /// Mesh: the triangles (kept alive by the world while used). Static or kinematic
    /// bodies; at most one mesh collider per moving body.
    std::shared_ptr<const TriangleMesh> mesh;
    /// Mesh: scale applied to the mesh vertices.
    glm::vec3 meshScale{1.0f};
    /// Terrain: the height grid (kept alive by the world while used). Static bodies only;
    /// the grid's corner (its local origin) sits at the body origin plus `offset`, so a
    /// terrain body is normally created at TerrainData::position().
    std::shared_ptr<const TerrainData> terrain;

    /// Placement relative to the body origin.
    glm::vec3 offset{0.0f};
    glm::quat offsetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// Layer 0..31; layer 2 (kIgnoreRaycastLayer) is skipped by default query masks.
    int layer = kDefaultLayer;
    /// A trigger reports overlaps (enter/stay/exit) and never pushes anything.
    bool trigger = false;
    /// A disabled collider takes no part in contacts, triggers or queries.
    bool enabled = true;
    /// Free value the wrapper can set; comes back in hits and events.
    uint64_t userData = 0;

    static ColliderDesc box(const glm::vec3& halfExtents);
    static ColliderDesc sphere(float radius);
    /// Capsule standing along local Y.
    static ColliderDesc capsule(float radius, float height);
    static ColliderDesc triangleMesh(std::shared_ptr<const TriangleMesh> mesh);
    static ColliderDesc heightfield(std::shared_ptr<const TerrainData> terrain);
};

inline ColliderDesc ColliderDesc::box(const glm::vec3& h) {
    ColliderDesc d;
    d.shape = ColliderShape::Box;
    d.halfExtents = h;
    return d;
}
inline ColliderDesc ColliderDesc::sphere(float r) {
    ColliderDesc d;
    d.shape = ColliderShape::Sphere;
    d.radius = r;
    return d;
}
inline ColliderDesc ColliderDesc::capsule(float r, float h) {
    ColliderDesc d;
    d.shape = ColliderShape::Capsule;
    d.radius = r;
    d.height = h;
    return d;
}
inline ColliderDesc ColliderDesc::triangleMesh(std::shared_ptr<const TriangleMesh> m) {
    ColliderDesc d;
    d.shape = ColliderShape::Mesh;
    d.mesh = std::move(m);
    return d;
}
inline ColliderDesc ColliderDesc::heightfield(std::shared_ptr<const TerrainData> t) {
    ColliderDesc d;
    d.shape = ColliderShape::Terrain;
    d.terrain = std::move(t);
    return d;
}

}  // namespace ws
