#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace ws {

/// Triangle soup for a mesh collider, in the collider's local space (metres).
/// Shared between colliders through std::shared_ptr<const TriangleMesh>; the physics
/// world keeps it alive while any collider uses it and must not see it change.
struct TriangleMesh {
    std::vector<glm::vec3> vertices;
    /// Three indices per triangle into `vertices`.
    std::vector<uint32_t> indices;

    int triangleCount() const { return int(indices.size() / 3); }
};

}  // namespace ws
