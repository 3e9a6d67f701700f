/*
 * Ties a scene object's transform to a capsule mover living in the physics world. The mover is
 * created on the first move and again whenever the physics epoch changes. Each move first compares
 * the transform with the centre left by the previous move, pushes any outside change into the
 * mover, runs it, then writes the result back. Disabling drops the mover, and a later move builds
 * a new one from the current fields.
 */
#include "platform/physics/scene/CharacterController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/scene/PhysicsSystem.h"

namespace ws {

CharacterController::~CharacterController() = default;

ColliderDesc CharacterController::describe() const {
    // The height is raised to at least two radii, as for the mover: height 0.8 with radius 0.5
    // becomes 1.0.
    ColliderDesc d = ColliderDesc::capsule(radius, std::max(height, 2.f * radius));
    d.offset = center;
    return d;
}

bool CharacterController::ensureMover() {
    PhysicsSystem* p = PhysicsSystem::get();
    if (p == nullptr) return false;
    // A mover belongs to the world of one epoch, so a mismatch means it must be rebuilt.
    if (mover_ && moverEpoch_ == p->epoch()) return true;
    mover_.reset();
    CharacterDesc d;
    d.position = transform().position() + center;
    d.radius = radius;
    d.height = std::max(height, 2.f * radius);
    d.stepOffset = stepOffset;
    d.slopeLimit = slopeLimit;
    d.skinWidth = skinWidth;
    d.layer = gameObject().layer();
    d.userData = id().key();
    mover_ = std::make_unique<CharacterMover>(p->physicsWorld(), d);
    moverEpoch_ = p->epoch();
    lastCentre_ = d.position;
    // What triggers and rays see of the character is the mover's capsule.
    Collider::id_ = mover_->collider();
    Collider::body_ = mover_->body();
    Collider::epoch_ = p->epoch();
    return true;
}

uint8_t CharacterController::move(const Vec3& motion) {
    // The active test comes first so that a disabled controller never creates a mover.
    if (!isActiveAndEnabled() || !ensureMover()) return 0;
    const Vec3 centre = transform().position() + center;
    // The tolerance absorbs float rounding from subtracting and re-adding the centre offset, which
    // would otherwise look like a teleport.
    if (glm::length(centre - lastCentre_) > 1e-5f) mover_->setPosition(centre);  // teleported by the game
    float dt = Time::deltaTime();
    // With time stopped the mover still gets a step length above zero.
    if (dt <= 0.f) dt = 1e-6f;
    flags_ = mover_->move(motion, dt);
    lastCentre_ = mover_->position();
    transform().setPosition(lastCentre_ - center);
    return flags_;
}

uint8_t CharacterController::move(CharacterMotor& motor) {
    if (!isActiveAndEnabled() || !ensureMover()) return 0;
    const Vec3 centre = transform().position() + center;
    if (glm::length(centre - lastCentre_) > 1e-5f) mover_->setPosition(centre);  // teleported by the game
    motor.update(*mover_, Time::deltaTime());
    flags_ = mover_->collisionFlags();
    lastCentre_ = mover_->position();
    transform().setPosition(lastCentre_ - center);
    return flags_;
}

bool CharacterController::isGrounded() const {
    return mover_ && mover_->isGrounded();
}
Vec3 CharacterController::velocity() const {
    return mover_ ? mover_->velocity() : Vec3(0.f);
}

void CharacterController::setDimensions(float newRadius, float newHeight) {
    // Clamping must precede the centre shift, which depends on the final height. Going from height
    // 2 to 1.2 lowers the centre by 0.4, so a bottom at -1 stays at -1.
    newHeight = std::max(newHeight, 2.f * newRadius);
    center.y += (newHeight - height) * 0.5f;  // the feet stay on the ground
    radius = newRadius;
    height = newHeight;
    // Without a mover the new sizes simply wait in the fields until one is built.
    if (!mover_) return;
    mover_->setDimensions(newRadius, newHeight);
    // Recording the shifted centre keeps the next move from taking the resize for a teleport.
    lastCentre_ = transform().position() + center;
    mover_->setPosition(lastCentre_);
    Collider::id_ = mover_->collider();
}

void CharacterController::onEnable() {
    if (PhysicsSystem* p = PhysicsSystem::get()) p->join(*this);
}

// The inherited ids referred to the mover's own body and collider, so they are cleared along with
// it.
void CharacterController::onDisable() {
    mover_.reset();
    Collider::id_ = {};
    Collider::body_ = {};
}

void CharacterController::onDestroy() {
    onDisable();
}

}  // namespace ws
