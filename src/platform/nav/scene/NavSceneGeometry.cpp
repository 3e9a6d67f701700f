/*
 * Reads a scene's static colliders into the plain input that the mesh baker takes. collect filters
 * the components and picks a converter by collider type, and the converters write world-space
 * shapes that hold no link back to the scene. walkable then tells whether the result is worth
 * baking.
 */
#include "platform/nav/scene/NavSceneGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/TerrainData.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/physics/scene/CharacterController.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Terrain.h"

namespace ws {
namespace {

NavHeightfield heightfield(const TerrainData& data) {
    NavHeightfield h;
    const glm::vec2 cell = data.cellSize();
    h.origin = data.position();
    // Cells that are square to within 0.0001 need no resampling, and the samples are copied as
    // they are.
    if (std::abs(cell.x - cell.y) < 1e-4f) {
        h.columns = data.samplesX();
        h.rows = data.samplesZ();
        h.cellSize = cell.x;
        h.heights = data.heights();
        return h;
    }
    // The mesh baker wants square cells: resample at the finer spacing.
    h.cellSize = std::min(cell.x, cell.y);
    // Samples sit on both ends, hence the one extra: a width of 10 at a spacing of 0.5 gives 21
    // columns.
    h.columns = int(std::floor(data.width() / h.cellSize)) + 1;
    h.rows = int(std::floor(data.length() / h.cellSize)) + 1;
    // Stored row by row along x, with heights relative to the origin's y.
    h.heights.resize(size_t(h.columns) * size_t(h.rows));
    for (int z = 0; z < h.rows; ++z)
        for (int x = 0; x < h.columns; ++x)
            h.heights[size_t(z) * h.columns + x] =
                data.heightAt(h.origin.x + x * h.cellSize, h.origin.z + z * h.cellSize) - h.origin.y;
    return h;
}

NavBox solid(const Collider& c, const Vec3& halfExtents) {
    const Transform& t = c.transform();
    NavBox b;
    b.center = t.transformPoint(c.center);
    // The absolute scale keeps the extents positive on mirrored objects: 1 at a scale of -2 gives
    // 2.
    b.halfExtents = halfExtents * glm::abs(t.lossyScale());
    b.rotation = t.rotation();
    return b;
}

NavTriMesh triangles(const MeshCollider& c) {
    NavTriMesh m;
    const Mat4 world = c.transform().localToWorld();
    m.vertices.reserve(c.mesh->vertices.size());
    // The 1 in w makes the object's translation apply. Vertex order is kept, so the indices can be
    // copied unchanged.
    for (const Vec3& v : c.mesh->vertices) m.vertices.push_back(Vec3(world * Vec4(v, 1.f)));
    m.indices = c.mesh->indices;
    return m;
}

}  // namespace

NavBakeInput NavSceneGeometry::collect(const Scene& scene) {
    NavBakeInput in;
    for (Component* comp : scene.componentsInOrder()) {
        if (comp == nullptr || comp->removing() || !comp->isActiveAndEnabled()) continue;
        auto* c = dynamic_cast<Collider*>(comp);
        if (c == nullptr || c->isTrigger || dynamic_cast<CharacterController*>(c) != nullptr) continue;
        if (c->attachedRigidbody() != nullptr) continue;  // it moves: not part of the map
        if (dynamic_cast<TerrainCollider*>(c) != nullptr) {
            if (const Terrain* t = c->getComponent<Terrain>(); t && t->data)
                in.terrains.push_back(heightfield(*t->data));
        } else if (auto* m = dynamic_cast<MeshCollider*>(c)) {
            // An empty mesh must stay out, since walkable takes any entry in the list for ground.
            if (m->mesh && !m->mesh->indices.empty()) in.meshes.push_back(triangles(*m));
        } else if (auto* b = dynamic_cast<BoxCollider*>(c)) {
            in.boxes.push_back(solid(*b, b->size * 0.5f));
        } else if (auto* s = dynamic_cast<SphereCollider*>(c)) {
            // The cube around the sphere, so its corners block slightly more than the collider
            // does.
            in.boxes.push_back(solid(*s, Vec3(s->radius)));
        } else if (auto* k = dynamic_cast<CapsuleCollider*>(c)) {
            // Half the height is at least the radius, as a capsule is no shorter than its two
            // caps: height 1 with radius 0.8 gives 0.8.
            in.boxes.push_back(solid(*k, Vec3(k->radius, std::max(k->height * 0.5f, k->radius), k->radius)));
        }
    }
    return in;
}

// Boxes don't count because the baker only clears area with them.
bool NavSceneGeometry::walkable(const NavBakeInput& input) {
    return !input.terrains.empty() || !input.meshes.empty();
}

}  // namespace ws
