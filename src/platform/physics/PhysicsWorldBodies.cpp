// PhysicsWorld: creating bodies and reading or changing their state.
#include <cmath>

#include "platform/base/LogSink.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BodyBuilder.h"
#include "platform/physics/detail/Convert.h"
#include "platform/physics/detail/WorldImpl.h"

namespace ws {

using detail::BodyRecord;
using detail::toBt;
using detail::toGlm;

namespace {

bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Gate for the calls that push, spin, wake or put to sleep: a stale id, a static body or a
// kinematic body gives null, and the caller then does nothing.
btRigidBody* dynamicBody(BodyRecord* body) {
    return (body && body->rigid && body->desc.type == BodyType::Dynamic) ? body->rigid.get() : nullptr;
}

}  // namespace

BodyId PhysicsWorld::createBody(const BodyDesc& desc) {
    auto record = std::make_unique<BodyRecord>();
    record->desc = desc;
    // Checked for every body type, since a static or kinematic body can turn dynamic later and the
    // force modes divide by the inverse mass.
    if (!(desc.mass > 0.0f) || !std::isfinite(desc.mass)) {
        log("PhysicsWorld::createBody: mass must be positive; using 1 kg");
        record->desc.mass = 1.0f;
    }
    if (!finite(desc.position)) {
        log("PhysicsWorld::createBody: position not finite; using the origin");
        record->desc.position = glm::vec3(0.0f);
    }
    // Built from the record's position, which may have been replaced above, and not from the
    // caller's.
    record->transform = toBt(record->desc.position, desc.rotation);
    // The raw pointer is taken before ownership moves into the pool; moving a unique_ptr leaves
    // the record at the same address. The id exists only after the add and is stored before
    // buildBody sees the record.
    BodyRecord* body = record.get();
    body->id = impl_->bodies.add(std::move(record));
    detail::buildBody(*impl_, *body);
    return body->id;
}

void PhysicsWorld::destroyBody(BodyId id) {
    BodyRecord* body = impl_->body(id, "destroyBody");
    if (body == nullptr) return;
    // Joints are let go first, while the body is still whole. The record itself is removed last,
    // because the loop below still reads its collider list.
    impl_->joints.forgetBody(*impl_, id.index);
    detail::teardownBody(*impl_, *body);
    for (uint32_t index : body->colliders) {
        impl_->colliders.remove(impl_->colliders.idAt(index));
    }
    impl_->bodies.remove(id);
}

BodyType PhysicsWorld::bodyType(BodyId id) const {
    const BodyRecord* body = impl_->body(id, "bodyType");
    return body ? body->desc.type : BodyType::Static;
}

void PhysicsWorld::setBodyType(BodyId id, BodyType type) {
    BodyRecord* body = impl_->body(id, "setBodyType");
    // Asking for the present type returns early, so it costs no rebuild and leaves velocities and
    // sleep as they are.
    if (body == nullptr || body->desc.type == type) return;
    ++impl_->rebuilds;
    detail::teardownBody(*impl_, *body);
    // These saved fields are set between teardown and build: a body turned static or kinematic
    // hands zero velocities to buildBody, while one turned dynamic keeps what was saved.
    if (type != BodyType::Dynamic) {
        body->savedLinearVelocity = btVector3(0, 0, 0);
        body->savedAngularVelocity = btVector3(0, 0, 0);
    }
    // Cleared whatever the new type, so the build does not carry over a sleep from before the
    // change.
    body->savedAsleep = false;
    body->desc.type = type;
    detail::buildBody(*impl_, *body);
}

void PhysicsWorld::setKinematic(BodyId id, bool kinematic) {
    const BodyRecord* body = impl_->body(id, "setKinematic");
    if (body == nullptr || body->desc.type == BodyType::Static) return;
    setBodyType(id, kinematic ? BodyType::Kinematic : BodyType::Dynamic);
}

bool PhysicsWorld::isKinematic(BodyId id) const {
    return bodyType(id) == BodyType::Kinematic;
}

glm::vec3 PhysicsWorld::position(BodyId id) const {
    const BodyRecord* body = impl_->body(id, "position");
    return body ? toGlm(body->worldTransform().getOrigin()) : glm::vec3(0.0f);
}

glm::quat PhysicsWorld::rotation(BodyId id) const {
    const BodyRecord* body = impl_->body(id, "rotation");
    return body ? toGlm(body->worldTransform().getRotation()) : glm::quat(1, 0, 0, 0);
}

// Reads back the current rotation and sends both halves through setTransform, so every teleport
// takes the same path; setRotation does the same with the position.
void PhysicsWorld::setPosition(BodyId id, const glm::vec3& p) {
    const BodyRecord* body = impl_->body(id, "setPosition");
    if (body) setTransform(id, p, toGlm(body->worldTransform().getRotation()));
}

void PhysicsWorld::setRotation(BodyId id, const glm::quat& q) {
    const BodyRecord* body = impl_->body(id, "setRotation");
    if (body) setTransform(id, toGlm(body->worldTransform().getOrigin()), q);
}

void PhysicsWorld::setTransform(BodyId id, const glm::vec3& p, const glm::quat& q) {
    BodyRecord* body = impl_->body(id, "setTransform");
    if (body == nullptr) return;
    if (!finite(p)) {
        log("PhysicsWorld::setTransform: position not finite; ignored");
        return;
    }
    const btTransform t = toBt(p, q);
    // With a rigid body the pose is held in its world transform, its interpolation transform and
    // the motion target, and a teleport writes all three together. Without one the record's own
    // transform is the pose.
    if (body->rigid) {
        btRigidBody& r = *body->rigid;
        r.setWorldTransform(t);
        // The interpolation transform is where Bullet measures a kinematic body's motion
        // from: moving it too makes a teleport carry no velocity.
        r.setInterpolationWorldTransform(t);
        body->motion->setTarget(t);
        if (body->desc.type == BodyType::Dynamic) r.activate(true);
        // Setting a transform does not refresh Bullet's broadphase box, so without this the body
        // would still be looked for at its old place.
        impl_->world.updateSingleAabb(&r);
    } else {
        body->transform = t;
    }
    detail::placeColliderObjects(*impl_, *body);
}

void PhysicsWorld::movePosition(BodyId id, const glm::vec3& p) {
    BodyRecord* body = impl_->body(id, "movePosition");
    if (body == nullptr) return;
    // Only kinematic bodies move with a velocity; for the others this is a teleport, as in
    // moveRotation.
    if (body->desc.type != BodyType::Kinematic) {
        setPosition(id, p);
        return;
    }
    // Starts from the current transform and replaces only the origin, so a moveRotation made
    // before the same step is kept. Unlike setTransform, the interpolation transform stays behind
    // on purpose: the gap between the two is the motion Bullet measures. A move of 0.1 m before a
    // 0.02 s step gives 5 m/s.
    btTransform t = body->rigid->getWorldTransform();
    t.setOrigin(toBt(p));
    body->rigid->setWorldTransform(t);
    body->motion->setTarget(t);
    // A move is mostly followed by a turn and by parts moving on the body: its bounds are
    // settled once, before the next step or query.
    detail::markPoseStale(*impl_, *body);
}

void PhysicsWorld::moveRotation(BodyId id, const glm::quat& q) {
    BodyRecord* body = impl_->body(id, "moveRotation");
    if (body == nullptr) return;
    if (body->desc.type != BodyType::Kinematic) {
        setRotation(id, q);
        return;
    }
    btTransform t = body->rigid->getWorldTransform();
    // Normalised so that the length of q does not matter: (2, 0, 0, 0) turns the body just as (1,
    // 0, 0, 0) does.
    t.setRotation(toBt(glm::normalize(q)));
    body->rigid->setWorldTransform(t);
    body->motion->setTarget(t);
    // A move is mostly followed by a turn and by parts moving on the body: its bounds are
    // settled once, before the next step or query.
    detail::markPoseStale(*impl_, *body);
}

glm::vec3 PhysicsWorld::linearVelocity(BodyId id) const {
    const BodyRecord* body = impl_->body(id, "linearVelocity");
    return (body && body->rigid) ? toGlm(body->rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::setLinearVelocity(BodyId id, const glm::vec3& v) {
    if (btRigidBody* r = dynamicBody(impl_->body(id, "setLinearVelocity"))) {
        // The linear factor is a multiplier per world axis, and Bullet's setter does not apply it.
        // With a factor of (1, 0, 1), a velocity of (3, 4, 5) becomes (3, 0, 5), so a frozen axis
        // gets none.
        r->setLinearVelocity(toBt(v) * r->getLinearFactor());
        r->activate(true);
    }
}

glm::vec3 PhysicsWorld::angularVelocity(BodyId id) const {
    const BodyRecord* body = impl_->body(id, "angularVelocity");
    return (body && body->rigid) ? toGlm(body->rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::setAngularVelocity(BodyId id, const glm::vec3& w) {
    if (btRigidBody* r = dynamicBody(impl_->body(id, "setAngularVelocity"))) {
        // Same masking as for the linear velocity, here with the angular factor.
        r->setAngularVelocity(toBt(w) * r->getAngularFactor());
        r->activate(true);
    }
}

float PhysicsWorld::mass(BodyId id) const {
    const BodyRecord* body = impl_->body(id, "mass");
    return body ? body->desc.mass : 0.0f;
}

void PhysicsWorld::setMass(BodyId id, float mass) {
    BodyRecord* body = impl_->body(id, "setMass");
    if (body == nullptr) return;
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        log("PhysicsWorld::setMass: mass must be positive; ignored");
        return;
    }
    // An equal mass returns before the rebuild, so setting the same value again and again stays
    // cheap.
    if (body->desc.mass == mass) return;
    body->desc.mass = mass;
    // Other types only store the mass; it waits in desc until the body turns dynamic.
    if (body->desc.type == BodyType::Dynamic) detail::rebuildBody(*impl_, *body);
}

float PhysicsWorld::drag(BodyId id) const {
    const BodyRecord* body = impl_->body(id, "drag");
    return body ? body->desc.drag : 0.0f;
}

void PhysicsWorld::setDrag(BodyId id, float drag) {
    if (BodyRecord* body = impl_->body(id, "setDrag")) {
        // The value goes into desc before the call, because applyMotionSettings is given only the
        // world and the body and has to find the setting there. The other motion setters keep the
        // same order.
        body->desc.drag = drag;
        detail::applyMotionSettings(*impl_, *body);
    }
}

float PhysicsWorld::angularDrag(BodyId id) const {
    const BodyRecord* body = impl_->body(id, "angularDrag");
    return body ? body->desc.angularDrag : 0.0f;
}

void PhysicsWorld::setAngularDrag(BodyId id, float drag) {
    if (BodyRecord* body = impl_->body(id, "setAngularDrag")) {
        body->desc.angularDrag = drag;
        detail::applyMotionSettings(*impl_, *body);
    }
}

bool PhysicsWorld::useGravity(BodyId id) const {
    const BodyRecord* body = impl_->body(id, "useGravity");
    return body && body->desc.useGravity;
}

void PhysicsWorld::setUseGravity(BodyId id, bool use) {
    if (BodyRecord* body = impl_->body(id, "setUseGravity")) {
        body->desc.useGravity = use;
        detail::applyMotionSettings(*impl_, *body);
        // A body asleep in mid-air would go on hanging there after gravity is switched on, so it
        // is woken.
        if (body->rigid && body->desc.type == BodyType::Dynamic) body->rigid->activate(true);
    }
}

uint8_t PhysicsWorld::freeze(BodyId id) const {
    const BodyRecord* body = impl_->body(id, "freeze");
    return body ? body->desc.freeze : 0;
}

void PhysicsWorld::setFreeze(BodyId id, uint8_t flags) {
    if (BodyRecord* body = impl_->body(id, "setFreeze")) {
        body->desc.freeze = flags;
        detail::applyMotionSettings(*impl_, *body);
    }
}

void PhysicsWorld::setFriction(BodyId id, float friction) {
    if (BodyRecord* body = impl_->body(id, "setFriction")) {
        body->desc.friction = friction;
        detail::applyMotionSettings(*impl_, *body);
    }
}

void PhysicsWorld::setRestitution(BodyId id, float restitution) {
    if (BodyRecord* body = impl_->body(id, "setRestitution")) {
        body->desc.restitution = restitution;
        detail::applyMotionSettings(*impl_, *body);
    }
}

void PhysicsWorld::setContinuousCollision(BodyId id, bool on) {
    if (BodyRecord* body = impl_->body(id, "setContinuousCollision")) {
        body->desc.continuousCollision = on;
        detail::applyMotionSettings(*impl_, *body);
    }
}

uint64_t PhysicsWorld::bodyUserData(BodyId id) const {
    const BodyRecord* body = impl_->body(id, "bodyUserData");
    return body ? body->desc.userData : 0;
}

void PhysicsWorld::setBodyUserData(BodyId id, uint64_t userData) {
    if (BodyRecord* body = impl_->body(id, "setBodyUserData")) body->desc.userData = userData;
}

void PhysicsWorld::addForce(BodyId id, const glm::vec3& force, ForceMode mode) {
    btRigidBody* r = dynamicBody(impl_->body(id, "addForce"));
    if (r == nullptr) return;
    const btVector3 f = toBt(force);
    switch (mode) {
        case ForceMode::Force:
            r->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Dividing by the inverse mass multiplies by the mass, which Bullet divides out again.
            // For 4 kg the inverse is 0.25, so an acceleration of 2 becomes a force of 8 and comes
            // out as 2 m/s².
            r->applyCentralForce(f / r->getInvMass());
            break;
        case ForceMode::Impulse:
            // Changes the velocity at once and by mass: 8 N·s on 4 kg adds 2 m/s.
            r->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Adds to the velocity whatever the mass. The factor is applied by hand here because
            // setLinearVelocity skips it, while Bullet's force and impulse calls include it.
            r->setLinearVelocity(r->getLinearVelocity() + f * r->getLinearFactor());
            break;
    }
    // Done in every mode, since a sleeping body would not answer the push.
    r->activate(true);
}

void PhysicsWorld::addForceAtPosition(BodyId id, const glm::vec3& force, const glm::vec3& point, ForceMode mode) {
    btRigidBody* r = dynamicBody(impl_->body(id, "addForceAtPosition"));
    if (r == nullptr) return;
    const btVector3 f = toBt(force);
    // Bullet wants the point relative to the centre of mass, in world axes. For a body at (1, 0,
    // 0) and a point at (1, 2, 0) the arm is (0, 2, 0), and a force of (3, 0, 0) then gives a
    // torque of (0, 0, -6).
    const btVector3 arm = toBt(point) - r->getWorldTransform().getOrigin();
    // The mass, used to cancel Bullet's division in the acceleration and velocity-change modes.
    // That frees the straight part of the push from the mass; the spin still goes through the
    // body's inertia.
    const float m = 1.0f / r->getInvMass();
    switch (mode) {
        case ForceMode::Force:
            r->applyForce(f, arm);
            break;
        case ForceMode::Acceleration:
            r->applyForce(f * m, arm);
            break;
        case ForceMode::Impulse:
            r->applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            r->applyImpulse(f * m, arm);
            break;
    }
    r->activate(true);
}

void PhysicsWorld::addTorque(BodyId id, const glm::vec3& torque, ForceMode mode) {
    btRigidBody* r = dynamicBody(impl_->body(id, "addTorque"));
    if (r == nullptr) return;
    const btVector3 t = toBt(torque);
    switch (mode) {
        case ForceMode::Force:
            r->applyTorque(t);
            break;
        case ForceMode::Acceleration: {
            // Torque that gives this angular acceleration: the world inertia times it.
            const btVector3 inv = r->getInvInertiaDiagLocal();
            // Turns the inverse inertia back into inertia for each local axis. An axis with a zero
            // inverse cannot be spun by torque, so it gets 0 and no division by zero.
            const btVector3 local(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0,
                                  inv.z() > 0 ? 1 / inv.z() : 0);
            const btMatrix3x3& basis = r->getWorldTransform().getBasis();
            // Read from the right: the transpose, which is the inverse of a rotation, brings the
            // world vector into local axes, the inertia scales it there, and the basis turns it
            // back. Unrotated with an inverse inertia of (0.5, 0.25, 1), the inertia is (2, 4, 1),
            // so an acceleration of (0, 3, 0) needs a torque of (0, 12, 0).
            r->applyTorque(basis * (local * (basis.transpose() * t)));
            break;
        }
        case ForceMode::Impulse:
            r->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            // Adds spin directly without the inertia, so the angular factor has to be applied
            // here.
            r->setAngularVelocity(r->getAngularVelocity() + t * r->getAngularFactor());
            break;
    }
    r->activate(true);
}

bool PhysicsWorld::isSleeping(BodyId id) const {
    const BodyRecord* body = impl_->body(id, "isSleeping");
    // Only a dynamic body can count as asleep. One that Bullet merely wants to deactivate is still
    // active and gives false.
    return body && body->rigid && body->desc.type == BodyType::Dynamic &&
           body->rigid->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::sleep(BodyId id) {
    if (btRigidBody* r = dynamicBody(impl_->body(id, "sleep"))) {
        // Velocities are cleared first, so the body does not carry on with its old motion when
        // something wakes it.
        r->setLinearVelocity(btVector3(0, 0, 0));
        r->setAngularVelocity(btVector3(0, 0, 0));
        // Forced, because the plain setter refuses to change a body whose deactivation is
        // disabled.
        r->forceActivationState(ISLAND_SLEEPING);
    }
}

void PhysicsWorld::wakeUp(BodyId id) {
    // Also resets Bullet's rest timer, so the body has to rest for the full time before it sleeps
    // again.
    if (btRigidBody* r = dynamicBody(impl_->body(id, "wakeUp"))) r->activate(true);
}

std::vector<ColliderId> PhysicsWorld::colliders(BodyId id) const {
    std::vector<ColliderId> out;
    if (const BodyRecord* body = impl_->body(id, "colliders")) {
        // The body stores plain slot indices; they become full ids here. The caller gets its own
        // list and can remove colliders while walking it.
        for (uint32_t index : body->colliders) out.push_back(impl_->colliders.idAt(index));
    }
    return out;
}

}  // namespace ws
