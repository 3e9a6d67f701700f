/*
 * Turns a collider description into a Bullet shape plus its placement relative to the body. Each
 * case validates its inputs before touching the record, so a refused description leaves the record
 * as it was. Primitives and terrain are owned by the record, while mesh shapes come from the cache
 * and are held as shared. Once the shape is chosen, the placement step derives the local transform
 * from the same description.
 */
#include "platform/physics/detail/ShapeFactory.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/base/LogSink.h"
#include "platform/physics/TerrainData.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/physics/detail/ColliderRecord.h"
#include "platform/physics/detail/Convert.h"
#include "platform/physics/detail/MeshShapeCache.h"

namespace ws::detail {
namespace {

// The finite test is what stops infinity, which would pass the comparison; NaN fails both.
bool positive(float v) {
    return std::isfinite(v) && v > 0.0f;
}

// The result is constantly false so that a caller can log and bail out in one return statement.
bool refuse(const char* why) {
    log(std::string("PhysicsWorld: collider refused: ") + why);
    return false;
}

// Bullet reads vertices through these indices unchecked, so one bad index would read outside the
// array. With 4 vertices, index 3 passes and index 4 fails.
bool meshIsUsable(const TriangleMesh& mesh) {
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) return false;
    const uint32_t count = uint32_t(mesh.vertices.size());
    return std::all_of(mesh.indices.begin(), mesh.indices.end(), [count](uint32_t i) { return i < count; });
}

/// Bullet's heightfield is centred on its bounding box; our grid starts at its corner.
btVector3 terrainCentre(const TerrainData& t) {
    return {t.width() * 0.5f, (t.minHeight() + t.maxHeight()) * 0.5f, t.length() * 0.5f};
}

}  // namespace

bool buildShape(ColliderRecord& record, MeshShapeCache& meshes) {
    const ColliderDesc& d = record.desc;
    switch (d.shape) {
        case ColliderShape::Box: {
            if (!positive(d.halfExtents.x) || !positive(d.halfExtents.y) || !positive(d.halfExtents.z)) {
                return refuse("box half extents must be positive");
            }
            auto box = std::make_unique<btBoxShape>(toBt(d.halfExtents));
            // Bullet's default 4 cm margin is taken from inside the box; keep small boxes
            // their size by shrinking the margin with them.
            const float smallest = std::min({d.halfExtents.x, d.halfExtents.y, d.halfExtents.z});
            // A smallest half extent of 0.1 gives a margin of 0.025; from 0.16 upwards the usual
            // 0.04 applies.
            box->setMargin(std::min(0.04f, smallest * 0.25f));
            record.ownedShape = std::move(box);
            break;
        }
        case ColliderShape::Sphere:
            if (!positive(d.radius)) return refuse("sphere radius must be positive");
            record.ownedShape = std::make_unique<btSphereShape>(d.radius);
            break;
        case ColliderShape::Capsule: {
            if (!positive(d.radius) || !std::isfinite(d.height)) {
                return refuse("capsule radius must be positive");
            }
            // A capsule shorter than its two caps is a sphere.
            const float cylinder = std::max(0.0f, d.height - 2.0f * d.radius);
            // Bullet's capsule height excludes the caps: height 1.8 with radius 0.3 leaves a
            // cylinder of 1.2.
            record.ownedShape = std::make_unique<btCapsuleShape>(d.radius, cylinder);
            break;
        }
        case ColliderShape::Mesh:
            if (!d.mesh || !meshIsUsable(*d.mesh)) {
                return refuse("mesh collider needs triangles with indices inside its vertices");
            }
            // Only the magnitude is tested, so negative (mirroring) scales are accepted while
            // zero, NaN and infinity are not.
            if (!positive(std::fabs(d.meshScale.x)) || !positive(std::fabs(d.meshScale.y)) ||
                !positive(std::fabs(d.meshScale.z))) {
                return refuse("mesh scale must not be zero");
            }
            record.sharedShape = meshes.get(d.mesh, d.meshScale);
            break;
        case ColliderShape::Terrain: {
            if (!d.terrain) return refuse("terrain collider needs terrain data");
            const TerrainData& t = *d.terrain;
            // Bullet keeps the pointer to the height samples instead of copying them, so the
            // terrain data must outlive the shape.
            auto field = std::make_unique<btHeightfieldTerrainShape>(t.samplesX(), t.samplesZ(), t.heights().data(),
                                                                     t.minHeight(), t.maxHeight(), 1, false);
            // Bullet spaces samples one unit apart, so x and z are stretched to the cell size;
            // heights stay unscaled.
            field->setLocalScaling(btVector3(t.cellSize().x, 1.0f, t.cellSize().y));
            // Long rays over big terrains cost ~5x less with the chunk accelerator.
            field->buildAccelerator();
            record.ownedShape = std::move(field);
            break;
        }
    }
    record.shape = record.ownedShape ? record.ownedShape.get() : record.sharedShape.get();
    placeShape(record);
    return true;
}

void placeShape(ColliderRecord& record) {
    const ColliderDesc& d = record.desc;
    record.local = toBt(d.offset, d.offsetRotation);
    if (d.shape == ColliderShape::Terrain && d.terrain) {
        // The centre shift is multiplied on the right so it happens in the terrain's own frame,
        // and the offset rotation then turns the grid about its corner. Heights from 0 to 10 raise
        // the shape by 5.
        record.local = record.local * btTransform(btQuaternion::getIdentity(), terrainCentre(*d.terrain));
    }
}

}  // namespace ws::detail
