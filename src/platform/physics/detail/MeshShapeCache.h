#pragma once
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <glm/vec3.hpp>
#include <memory>
#include <unordered_map>

namespace ws {
struct TriangleMesh;
}

namespace ws::detail {

/// Builds one Bullet triangle-mesh shape (with its bounding-volume tree) per mesh and
/// shares it among every collider using that mesh, so a forest of identical trees costs
/// one tree build. A shape lives while some collider holds it; it keeps the mesh alive.
class MeshShapeCache {
  public:
    /// The shape for `mesh`, scaled by `scale` (a light wrapper around the shared tree).
    std::shared_ptr<btCollisionShape> get(const std::shared_ptr<const TriangleMesh>& mesh, const glm::vec3& scale);
    /// Meshes with a live shape.
    size_t size() const;

  private:
    struct Entry;
    std::unordered_map<const TriangleMesh*, std::weak_ptr<Entry>> entries_;
};

}  // namespace ws::detail
