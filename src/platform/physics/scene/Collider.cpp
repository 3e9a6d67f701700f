/*
 * Ties collider components to the physics world. Enabling a collider only queues it with
 * PhysicsSystem, which later calls describe() to turn its fields and its object's scale into a
 * ColliderDesc; disabling takes it out again. Calls that change or read the live shape first check
 * that id_ is set and that epoch_ matches the system's, since an id made for an earlier world
 * means nothing in the present one.
 */
#include "platform/physics/scene/Collider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/scene/Collision.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/physics/scene/Rigidbody.h"

namespace ws {

GameObject* RayHit::gameObject() const {
    return collider ? collider->gameObjectPtr() : nullptr;
}

void Collider::onEnable() {
    if (PhysicsSystem* p = PhysicsSystem::get()) p->join(*this);
}

void Collider::onDisable() {
    if (PhysicsSystem* p = PhysicsSystem::get()) p->leave(*this);
}

void Collider::onDestroy() {
    onDisable();
}

void Collider::setTrigger(bool trigger) {
    isTrigger = trigger;
    PhysicsSystem* p = PhysicsSystem::get();
    if (p && id_ && epoch_ == p->epoch()) p->physicsWorld().setTrigger(id_, trigger);
}

Bounds Collider::bounds() const {
    PhysicsSystem* p = PhysicsSystem::get();
    if (p == nullptr || !id_ || epoch_ != p->epoch()) return {};
    p->sync();
    return p->physicsWorld().colliderBounds(id_);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The kept owner counts only while id_ is set. Static and waiting colliders walk up from their
    // own object to the nearest active Rigidbody.
    if (Rigidbody* r = owner_.get(); r != nullptr && id_) return r;
    for (const Transform* t = &transform(); t != nullptr; t = t->parent())
        if (Rigidbody* r = t->gameObject().getComponent<Rigidbody>(); r && r->isActiveAndEnabled()) return r;
    return nullptr;
}

void Collider::refreshShape() {
    PhysicsSystem* p = PhysicsSystem::get();
    if (p == nullptr || !id_ || epoch_ != p->epoch()) return;  // not joined yet: read when it joins
    ColliderDesc desc = describe();
    if (owner_) {
        // On a body the shape sits where it was placed relative to the body's origin.
        desc.offset = lastOffset_ + lastOffsetRot_ * desc.offset;
        desc.offsetRotation = lastOffsetRot_ * desc.offsetRotation;
    }
    p->physicsWorld().setColliderShape(id_, desc);
}

void CapsuleCollider::setSize(float newHeight, const Vec3& newCenter) {
    height = newHeight;
    center = newCenter;
    refreshShape();
}

namespace {
Vec3 absScale(const Collider& c) {
    return glm::abs(c.transform().lossyScale());
}
float maxOf(const Vec3& v) {
    return std::max(v.x, std::max(v.y, v.z));
}
}  // namespace

ColliderDesc BoxCollider::describe() const {
    const Vec3 s = absScale(*this);
    // The box takes half extents: size 1 at scale 2 gives 1 * 2 * 0.5 = 1. A flat side is raised
    // to 0.005.
    ColliderDesc d = ColliderDesc::box(glm::max(size * s * 0.5f, Vec3(0.005f)));
    d.offset = center * s;
    return d;
}

ColliderDesc SphereCollider::describe() const {
    const Vec3 s = absScale(*this);
    ColliderDesc d = ColliderDesc::sphere(std::max(radius * maxOf(s), 0.005f));
    d.offset = center * s;
    return d;
}

ColliderDesc CapsuleCollider::describe() const {
    const Vec3 s = absScale(*this);
    const float r = std::max(radius * std::max(s.x, s.z), 0.005f);
    // The height includes both caps, so it can't be below 2r. With radius 0.5, height 2 and scale
    // (2, 0.25, 1), r is 1 and the height 0.5 is raised to 2.
    ColliderDesc d = ColliderDesc::capsule(r, std::max(height * s.y, 2.f * r));
    d.offset = center * s;
    return d;
}

ColliderDesc MeshCollider::describe() const {
    ColliderDesc d = ColliderDesc::triangleMesh(mesh);
    d.meshScale = transform().lossyScale();
    d.offset = center;
    return d;
}

}  // namespace ws
