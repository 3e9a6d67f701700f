#pragma once
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/HandlePool.h"
#include "platform/physics/PhysicsEvents.h"
#include "platform/physics/detail/BodyRecord.h"
#include "platform/physics/detail/ColliderRecord.h"
#include "platform/physics/detail/ContactTracker.h"
#include "platform/physics/detail/JointStore.h"
#include "platform/physics/detail/MeshShapeCache.h"
#include "platform/physics/detail/PairFilter.h"

namespace ws::detail {

/// Everything behind a PhysicsWorld: the Bullet world and our records of bodies and
/// colliders. Private to the physics service.
struct WorldImpl {
    WorldImpl();
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    /// The live record behind a handle; a stale or null handle is logged (naming the
    /// operation `what`) and gives nullptr.
    BodyRecord* body(BodyId id, const char* what) const;
    ColliderRecord* collider(ColliderId id, const char* what) const;

    /// Union of the layer-matrix rows of the layers in `layerBits`.
    uint32_t collidesWith(uint32_t layerBits) const;

    void addMoving(BodyRecord& body);
    void removeMoving(BodyRecord& body);

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter pairFilter;

    HandlePool<BodyRecord, BodyId> bodies;
    HandlePool<ColliderRecord, ColliderId> colliders;
    MeshShapeCache meshes;
    ContactTracker contacts;
    /// Joints and the body pairs kept apart (see JointStore).
    JointStore joints;

    /// Indices of dynamic and kinematic bodies (walked every step).
    std::vector<uint32_t> moving;
    /// Row `n`: the layers layer `n` collides with.
    std::array<uint32_t, 32> layerMatrix{};
    /// Moving bodies whose compound children moved in place: their bounds are worked out
    /// once, before the next step or query (see settleBounds).
    std::vector<uint32_t> staleBounds;
    uint64_t steps = 0;
    /// Bodies taken out of Bullet and built again (see PhysicsStats).
    uint64_t rebuilds = 0;
    uint64_t childMoves = 0;
    /// Goes up whenever a static collider appears or moves (something may now overlap a
    /// character that nothing else could have pushed into).
    uint64_t staticRevision = 0;
};

}  // namespace ws::detail
