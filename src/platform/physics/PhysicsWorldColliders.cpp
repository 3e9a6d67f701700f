// PhysicsWorld: adding, removing and changing colliders.
#include <sstream>

#include "platform/base/LogSink.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BodyBuilder.h"
#include "platform/physics/detail/Convert.h"
#include "platform/physics/detail/ShapeFactory.h"
#include "platform/physics/detail/WorldImpl.h"

namespace ws {

using detail::BodyRecord;
using detail::ColliderRecord;
using detail::toGlm;

namespace {

// Only a mesh that is enabled and not a trigger counts. A moving body may therefore also carry
// disabled meshes and mesh triggers, and solidShape in BodyBuilder checks the limit again when one
// of them becomes solid later.
bool hasSolidMesh(const detail::WorldImpl& world, const BodyRecord& body) {
    for (uint32_t index : body.colliders) {
        // The pointer is dereferenced unchecked, so a body's index list must name live records
        // only. removeCollider keeps to this by detaching the index before it drops the record.
        const ColliderRecord& c = *world.colliders.at(index);
        if (c.desc.shape == ColliderShape::Mesh && c.desc.enabled && !c.desc.trigger) return true;
    }
    return false;
}

}  // namespace

// Refusals come before anything is stored: on an empty id the body's list and the collider store
// are as they were.
ColliderId PhysicsWorld::addCollider(BodyId bodyId, const ColliderDesc& desc) {
    BodyRecord* body = impl_->body(bodyId, "addCollider");
    if (body == nullptr) return {};
    if (body->isMoving() && desc.shape == ColliderShape::Terrain) {
        log("PhysicsWorld::addCollider: a terrain collider needs a static body");
        return {};
    }
    // The new collider's own enabled flag is not looked at, so a disabled solid mesh is refused
    // too while the body has an enabled one.
    if (body->isMoving() && desc.shape == ColliderShape::Mesh && !desc.trigger && hasSolidMesh(*impl_, *body)) {
        log("PhysicsWorld::addCollider: a moving body takes one mesh collider");
        return {};
    }
    auto record = std::make_unique<ColliderRecord>();
    record->desc = desc;
    record->body = bodyId;
    // A layer without a bit would match no mask. The fallback goes into the record's copy of the
    // description; the caller's stays unchanged.
    if (layerBit(desc.layer) == 0) {
        std::ostringstream line;
        line << "PhysicsWorld::addCollider: layer " << desc.layer << " not in 0..31; using 0";
        log(line.str());
        record->desc.layer = kDefaultLayer;
    }
    // The shape is built while the record is still local, so a failure just lets the unique_ptr
    // free it.
    if (!detail::buildShape(*record, impl_->meshes)) return {};
    // The raw pointer is taken first because record hands over its ownership on the next line.
    ColliderRecord* collider = record.get();
    collider->id = impl_->colliders.add(std::move(record));
    // The id and the list entry must both be in place before attachCollider: a moving body is
    // rebuilt by walking this list, and the object tags copy the collider's index.
    body->colliders.push_back(collider->id.index);
    detail::attachCollider(*impl_, *body, *collider);
    return collider->id;
}

void PhysicsWorld::removeCollider(ColliderId id) {
    ColliderRecord* collider = impl_->collider(id, "removeCollider");
    if (collider == nullptr) return;
    BodyRecord* body = impl_->bodies.get(collider->body);
    // Detaching comes before the record goes, because Bullet holds raw pointers to the record's
    // shape and tag. On a moving body the detach also rebuilds the rigid body without this shape.
    detail::detachCollider(*impl_, *body, *collider);
    impl_->colliders.remove(id);
}

BodyId PhysicsWorld::colliderBody(ColliderId id) const {
    const ColliderRecord* collider = impl_->collider(id, "colliderBody");
    return collider ? collider->body : BodyId{};
}

// An unknown id gives Box, which a real box gives as well; the result alone does not prove that
// the collider exists.
ColliderShape PhysicsWorld::colliderShape(ColliderId id) const {
    const ColliderRecord* collider = impl_->collider(id, "colliderShape");
    return collider ? collider->desc.shape : ColliderShape::Box;
}

bool PhysicsWorld::isColliderEnabled(ColliderId id) const {
    const ColliderRecord* collider = impl_->collider(id, "isColliderEnabled");
    return collider && collider->desc.enabled;
}

void PhysicsWorld::setColliderEnabled(ColliderId id, bool enabled) {
    ColliderRecord* collider = impl_->collider(id, "setColliderEnabled");
    // Setting the same value again stops here, which on a moving body saves a rebuild of the whole
    // body.
    if (collider == nullptr || collider->desc.enabled == enabled) return;
    collider->desc.enabled = enabled;
    detail::refreshCollider(*impl_, *impl_->bodies.get(collider->body), *collider);
}

bool PhysicsWorld::isTrigger(ColliderId id) const {
    const ColliderRecord* collider = impl_->collider(id, "isTrigger");
    return collider && collider->desc.trigger;
}

void PhysicsWorld::setTrigger(ColliderId id, bool trigger) {
    ColliderRecord* collider = impl_->collider(id, "setTrigger");
    if (collider == nullptr || collider->desc.trigger == trigger) return;
    // The flag decides where a collider lives on a moving body: solid ones are part of the rigid
    // body's shape, triggers have an object of their own. Flipping it therefore takes a refresh,
    // not just a new collision flag.
    collider->desc.trigger = trigger;
    detail::refreshCollider(*impl_, *impl_->bodies.get(collider->body), *collider);
}

int PhysicsWorld::layer(ColliderId id) const {
    const ColliderRecord* collider = impl_->collider(id, "layer");
    return collider ? collider->desc.layer : kDefaultLayer;
}

void PhysicsWorld::setLayer(ColliderId id, int layer) {
    ColliderRecord* collider = impl_->collider(id, "setLayer");
    if (collider == nullptr || collider->desc.layer == layer) return;
    // Unlike addCollider, which falls back to the default layer, a bad layer here leaves the
    // collider on the one it had.
    if (layerBit(layer) == 0) {
        std::ostringstream line;
        line << "PhysicsWorld::setLayer: layer " << layer << " not in 0..31; ignored";
        log(line.str());
        return;
    }
    collider->desc.layer = layer;
    // Bullet is given the layer bit when an object is added, and the tag keeps a copy, so a new
    // layer only takes effect once the objects are made again.
    detail::refreshCollider(*impl_, *impl_->bodies.get(collider->body), *collider);
}

uint64_t PhysicsWorld::colliderUserData(ColliderId id) const {
    const ColliderRecord* collider = impl_->collider(id, "colliderUserData");
    return collider ? collider->desc.userData : 0;
}

void PhysicsWorld::setColliderUserData(ColliderId id, uint64_t userData) {
    if (ColliderRecord* collider = impl_->collider(id, "setColliderUserData")) {
        // User data stays in the record and is not copied into the Bullet objects or their tags,
        // so no refresh is needed.
        collider->desc.userData = userData;
    }
}

void PhysicsWorld::setColliderOffset(ColliderId id, const glm::vec3& offset, const glm::quat& rotation) {
    ColliderRecord* collider = impl_->collider(id, "setColliderOffset");
    if (collider == nullptr) return;
    collider->desc.offset = offset;
    collider->desc.offsetRotation = rotation;
    // moveCollider works from collider->local and not from the description, so the shape has to be
    // placed before it is called.
    detail::placeShape(*collider);
    detail::moveCollider(*impl_, *impl_->bodies.get(collider->body), *collider);
}

glm::vec3 PhysicsWorld::colliderOffset(ColliderId id) const {
    const ColliderRecord* collider = impl_->collider(id, "colliderOffset");
    return collider ? collider->desc.offset : glm::vec3(0.0f);
}

Bounds PhysicsWorld::colliderBounds(ColliderId id) const {
    const ColliderRecord* collider = impl_->collider(id, "colliderBounds");
    if (collider == nullptr) return {};
    const BodyRecord& body = *impl_->bodies.get(collider->body);
    btVector3 lo, hi;
    // The box is worked out from the shape and the current pose, not read from the broadphase, so
    // a disabled collider without a Bullet object has bounds too. With no rotation, a body at (10,
    // 0, 0) and a local offset of (0, 1, 0) put the shape's origin at (10, 1, 0).
    collider->shape->getAabb(body.worldTransform() * collider->local, lo, hi);
    return {toGlm(lo), toGlm(hi)};
}

}  // namespace ws
