#include "platform/physics/detail/WorldImpl.h"

#include <sstream>

#include "platform/base/LogSink.h"

namespace ws::detail {

WorldImpl::WorldImpl() {
    layerMatrix.fill(0xFFFFFFFFu);
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    world.getPairCache()->setOverlapFilterCallback(&pairFilter);
    pairFilter.apart = &joints;
    // Static objects never move by themselves: only refresh the bounds of active ones.
    world.setForceUpdateAllAabbs(false);
    // Bullet corrects shallow overlaps (under 4 cm) by adding velocity erp·depth/dt. With
    // slow-motion steps of 6e-5 s the millimetre a resting stack sinks at 0.02 s becomes
    // a 1.3 m/s kick and the stack jumps. Correcting every overlap by position only
    // (split impulse) adds no velocity at any step length.
    world.getSolverInfo().m_splitImpulse = true;
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
}

WorldImpl::~WorldImpl() {
    // Our records own the Bullet objects and go before the Bullet world does: take every
    // object out first so the world's destructor touches nothing freed.
    joints.releaseAll(*this);
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = objects.size() - 1; i >= 0; --i) {
        btCollisionObject* object = objects[i];
        if (btRigidBody* rigid = btRigidBody::upcast(object)) {
            world.removeRigidBody(rigid);
        } else {
            world.removeCollisionObject(object);
        }
    }
}

BodyRecord* WorldImpl::body(BodyId id, const char* what) const {
    BodyRecord* record = bodies.get(id);
    if (record == nullptr) {
        std::ostringstream line;
        line << "PhysicsWorld::" << what << ": no body " << id.index << "/" << id.generation;
        log(line.str());
    }
    return record;
}

ColliderRecord* WorldImpl::collider(ColliderId id, const char* what) const {
    ColliderRecord* record = colliders.get(id);
    if (record == nullptr) {
        std::ostringstream line;
        line << "PhysicsWorld::" << what << ": no collider " << id.index << "/" << id.generation;
        log(line.str());
    }
    return record;
}

uint32_t WorldImpl::collidesWith(uint32_t layerBits) const {
    uint32_t out = 0;
    for (int layer = 0; layer < 32; ++layer) {
        if (layerBits & (1u << layer)) out |= layerMatrix[size_t(layer)];
    }
    return out;
}

void WorldImpl::addMoving(BodyRecord& body) {
    if (body.movingSlot >= 0) return;
    body.movingSlot = int(moving.size());
    moving.push_back(body.id.index);
}

void WorldImpl::removeMoving(BodyRecord& body) {
    if (body.movingSlot < 0) return;
    const uint32_t last = moving.back();
    moving[size_t(body.movingSlot)] = last;
    bodies.at(last)->movingSlot = body.movingSlot;
    moving.pop_back();
    body.movingSlot = -1;
}

}  // namespace ws::detail
