/*
 * Passes a component's calls on to its body in the physics world. Enabling and disabling only join
 * and leave the physics system; the body id and epoch are not set here. Each call that needs the
 * body first asks for the live world, and does nothing or returns a neutral value when there is
 * none.
 */
#include "platform/physics/scene/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/physics/scene/PhysicsSystem.h"

namespace ws {

void Rigidbody::onEnable() {
    if (PhysicsSystem* p = PhysicsSystem::get()) p->join(*this);
}
void Rigidbody::onDisable() {
    if (PhysicsSystem* p = PhysicsSystem::get()) p->leave(*this);
}
void Rigidbody::onDestroy() {
    onDisable();
}

// Tests twice: a missing body or one from an earlier scene triggers a sync, and if that brings no
// body of the current epoch the caller gets nullptr.
PhysicsWorld* Rigidbody::liveWorld() const {
    PhysicsSystem* p = PhysicsSystem::get();
    if (p == nullptr) return nullptr;
    if (!body_ || epoch_ != p->epoch()) p->sync();  // a body added this frame joins on first use
    if (!body_ || epoch_ != p->epoch()) return nullptr;
    return &p->physicsWorld();
}

// Declares `w` and returns from the enclosing method when there is no live body, so whatever must
// happen regardless has to stand before it.
#define WS_BODY_WORLD(...)         \
    PhysicsWorld* w = liveWorld(); \
    if (w == nullptr) return __VA_ARGS__;

Vec3 Rigidbody::velocity() const {
    WS_BODY_WORLD(Vec3(0.f))
    return w->linearVelocity(body_);
}
void Rigidbody::setVelocity(const Vec3& v) {
    WS_BODY_WORLD()
    w->setLinearVelocity(body_, v);
}
Vec3 Rigidbody::angularVelocity() const {
    WS_BODY_WORLD(Vec3(0.f))
    return w->angularVelocity(body_);
}
void Rigidbody::setAngularVelocity(const Vec3& v) {
    WS_BODY_WORLD()
    w->setAngularVelocity(body_, v);
}
void Rigidbody::addForce(const Vec3& f, ForceMode mode) {
    WS_BODY_WORLD()
    w->addForce(body_, f, mode);
}
void Rigidbody::addForceAtPosition(const Vec3& f, const Vec3& point, ForceMode mode) {
    WS_BODY_WORLD()
    w->addForceAtPosition(body_, f, point, mode);
}
void Rigidbody::addTorque(const Vec3& t, ForceMode mode) {
    WS_BODY_WORLD()
    w->addTorque(body_, t, mode);
}

void Rigidbody::addExplosionForce(float force, const Vec3& origin, float radius, float upwardsModifier,
                                  ForceMode mode) {
    WS_BODY_WORLD()
    const Vec3 centre = w->position(body_);
    // Only the direction uses the lowered origin: with a modifier of 1, a body 1 m to the side is
    // pushed up at 45 degrees. Distance and falloff use the true origin.
    Vec3 dir = centre - (origin - Vec3(0.f, upwardsModifier, 0.f));
    const float dist = glm::length(centre - origin);
    if (radius > 0.f && dist > radius) return;
    // At 5 m with a radius of 10 half the force is left. A radius of zero or less means full force
    // at any distance.
    const float falloff = radius > 0.f ? 1.f - dist / radius : 1.f;
    if (glm::length(dir) < 1e-5f) dir = Vec3(0.f, 1.f, 0.f);
    w->addForce(body_, glm::normalize(dir) * force * falloff, mode);
}

void Rigidbody::movePosition(const Vec3& p) {
    WS_BODY_WORLD()
    w->movePosition(body_, p);
    // The transform takes the target at once, so position() returns it before the next step.
    // Without a live body the transform is not moved either.
    lastPosition_ = p;
    transform().setPosition(p);
}
void Rigidbody::moveRotation(const Quat& q) {
    WS_BODY_WORLD()
    w->moveRotation(body_, q);
    lastRotation_ = q;
    transform().setRotation(q);
}
Vec3 Rigidbody::position() const {
    return transform().position();
}
Quat Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::setKinematic(bool k) {
    // Stored before the world is asked for, so the setting is kept even when there is no body yet;
    // the setters below do the same.
    isKinematic = k;
    WS_BODY_WORLD()
    w->setKinematic(body_, k);
}
void Rigidbody::setUseGravity(bool use) {
    useGravity = use;
    WS_BODY_WORLD()
    w->setUseGravity(body_, use);
}
void Rigidbody::setMass(float m) {
    mass = m;
    WS_BODY_WORLD()
    w->setMass(body_, m);
}
void Rigidbody::setDrag(float d) {
    drag = d;
    WS_BODY_WORLD()
    w->setDrag(body_, d);
}
void Rigidbody::setConstraints(uint8_t flags) {
    constraints = flags;
    WS_BODY_WORLD()
    w->setFreeze(body_, flags);
}
bool Rigidbody::isSleeping() const {
    WS_BODY_WORLD(false)
    return w->isSleeping(body_);
}
void Rigidbody::sleep() {
    WS_BODY_WORLD()
    w->sleep(body_);
}
void Rigidbody::wakeUp() {
    WS_BODY_WORLD()
    w->wakeUp(body_);
}

#undef WS_BODY_WORLD

}  // namespace ws
