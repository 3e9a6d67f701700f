/*
 * Hands out Bullet shapes that share one bounding-volume tree per mesh. The map holds weak
 * entries, so the returned pointers alone keep a tree and its mesh alive; a scale other than one
 * adds a wrapper that owns a reference to the shared shape.
 */
#include "platform/physics/detail/MeshShapeCache.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/physics/TriangleMesh.h"

namespace ws::detail {

// Members are built in declaration order, and that order matters: array points into mesh, and
// shape points at array.
struct MeshShapeCache::Entry {
    explicit Entry(std::shared_ptr<const TriangleMesh> m)
        : mesh(std::move(m)),
          // Bullet only reads through these pointers; the mesh is immutable while shared.
          array(mesh->triangleCount(), reinterpret_cast<int*>(const_cast<uint32_t*>(mesh->indices.data())),
                int(3 * sizeof(uint32_t)), int(mesh->vertices.size()), const_cast<float*>(&mesh->vertices.data()->x),
                int(sizeof(glm::vec3))),
          shape(&array, true, true) {}
    std::shared_ptr<const TriangleMesh> mesh;
    btTriangleIndexVertexArray array;
    btBvhTriangleMeshShape shape;
};

namespace {
struct ScaledShape {
    ScaledShape(std::shared_ptr<btCollisionShape> b, const glm::vec3& s)
        : base(std::move(b)), shape(static_cast<btBvhTriangleMeshShape*>(base.get()), btVector3(s.x, s.y, s.z)) {}
    std::shared_ptr<btCollisionShape> base;
    btScaledBvhTriangleMeshShape shape;
};
}  // namespace

std::shared_ptr<btCollisionShape> MeshShapeCache::get(const std::shared_ptr<const TriangleMesh>& mesh,
                                                      const glm::vec3& scale) {
    std::shared_ptr<Entry> entry;
    auto it = entries_.find(mesh.get());
    if (it != entries_.end()) entry = it->second.lock();
    if (!entry) {
        // Dead entries are swept only on a miss, just before a build that costs far more. A live
        // entry holds its mesh, so its key address cannot be reused by another mesh.
        for (auto e = entries_.begin(); e != entries_.end();) {
            e = e->second.expired() ? entries_.erase(e) : std::next(e);
        }
        entry = std::make_shared<Entry>(mesh);
        entries_[mesh.get()] = entry;
    }
    // Points at the shape but counts references on the whole entry, so mesh, array and shape end
    // together.
    std::shared_ptr<btCollisionShape> base(entry, &entry->shape);
    if (scale == glm::vec3(1.0f)) return base;
    auto scaled = std::make_shared<ScaledShape>(std::move(base), scale);
    return std::shared_ptr<btCollisionShape>(scaled, &scaled->shape);
}

size_t MeshShapeCache::size() const {
    size_t live = 0;
    for (const auto& [key, weak] : entries_) live += weak.expired() ? 0 : 1;
    return live;
}

}  // namespace ws::detail
