// PhysicsWorld: resizing a collider where it is (a crouching capsule, a growing box).
#include <memory>

#include "platform/base/LogSink.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BodyBuilder.h"
#include "platform/physics/detail/ShapeFactory.h"
#include "platform/physics/detail/WorldImpl.h"

namespace ws {

using detail::BodyRecord;
using detail::ColliderRecord;

bool PhysicsWorld::setColliderShape(ColliderId id, const ColliderDesc& shape) {
    ColliderRecord* collider = impl_->collider(id, "setColliderShape");
    if (collider == nullptr) return false;
    if (shape.shape != collider->desc.shape || collider->isMeshLike()) {
        log("PhysicsWorld::setColliderShape: only the size of a box, sphere or capsule can change, not its kind");
        return false;
    }
    // Build the new shape aside first: a size that makes no shape leaves the old one.
    ColliderRecord next;
    next.desc = collider->desc;
    next.desc.halfExtents = shape.halfExtents;
    next.desc.radius = shape.radius;
    next.desc.height = shape.height;
    next.desc.offset = shape.offset;
    next.desc.offsetRotation = shape.offsetRotation;
    if (!detail::buildShape(next, impl_->meshes)) return false;

    BodyRecord& body = *impl_->bodies.get(collider->body);
    // The Bullet objects still point at the old shape until they are rebuilt below.
    std::unique_ptr<btCollisionShape> old = std::move(collider->ownedShape);
    collider->desc = next.desc;
    collider->ownedShape = std::move(next.ownedShape);
    collider->shape = collider->ownedShape.get();
    collider->local = next.local;
    // A rebuild keeps the body's place, velocities and sleep; the touching pairs are found
    // again in the next step's broadphase pass, before its contacts are read.
    detail::refreshCollider(*impl_, body, *collider);
    return true;
}

}  // namespace ws
