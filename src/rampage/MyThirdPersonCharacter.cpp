#include "rampage/MyThirdPersonCharacter.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/scene/Physics.h"
#include "rampage/MyThirdPersonUserControl.h"
#include "rampage/UIControlsHandler.h"
#include "rampage/WeaponController.h"

WS_DEFINE_OPERATIONS(MyThirdPersonCharacter, t.add("PickTheCar", &MyThirdPersonCharacter::PickTheCar);
                     t.add("ThrowTheCar", &MyThirdPersonCharacter::ThrowTheCar);
                     t.add("die", &MyThirdPersonCharacter::die);)

namespace {
/// The scene's shared game manager (the first active one), reached by class name: the
/// failure dialog is the mission rules' business, this body only tells them it died.
ws::Component* sharedGameManager(const ws::Scene& scene) {
    for (ws::Component* c : scene.componentsInOrder())
        if (c != nullptr && !c->removing() && c->className() == "GameManager" && c->isActiveAndEnabled()) return c;
    return nullptr;
}

/// How far past its length the ground probe still counts ground: a body the solver rests
/// exactly on the surface puts the probe's end exactly on it, where a ray may or may not
/// report the hit.
constexpr float kProbeSkin = 0.01f;

ws::Vec3 projectOnPlane(const ws::Vec3& v, const ws::Vec3& normal) {
    return v - normal * glm::dot(v, normal);
}
}  // namespace

void MyThirdPersonCharacter::start() {
    jumped = false;
    m_Animator = getComponent<ws::AnimationController>();
    if (!m_Animator) m_Animator = gameObject().getComponentInChildren<ws::AnimationController>(true);
    m_Rigidbody = getComponent<ws::Rigidbody>();
    m_Capsule = getComponent<ws::CapsuleCollider>();
    if (const ws::CapsuleCollider* capsule = m_Capsule.get()) {
        m_CapsuleHeight = capsule->height;
        m_CapsuleCenter = capsule->center;
    }
    // The body only travels: turning is this component's, never a push's.
    if (ws::Rigidbody* body = m_Rigidbody.get()) body->setConstraints(ws::FreezeRotation);
    m_OrigGroundCheckDistance = m_GroundCheckDistance;
}

float MyThirdPersonCharacter::heading() const {
    return transform().eulerAngles().y;
}

bool MyThirdPersonCharacter::baseStateIs(const char* name) {
    ws::AnimationController* anim = m_Animator.get();
    return anim != nullptr && anim->isState(name, 0);
}

void MyThirdPersonCharacter::checkGroundStatus() {
    ws::RayHit hit;
    const ws::Vec3 origin = transform().position() + ws::kUp * 0.1f;
    if (ws::Physics::raycast(origin, -ws::kUp, hit, m_GroundCheckDistance + kProbeSkin, GroundLayer)) {
        m_GroundNormal = hit.normal;
        m_IsGrounded = true;
        setAnimationMotion(true);
    } else {
        m_IsGrounded = false;
        m_GroundNormal = ws::kUp;
        setAnimationMotion(false);
    }
}

void MyThirdPersonCharacter::Move(ws::Vec3 move, bool crouch, bool jump) {
    if (CharacterMode == CharaterModes::Combat)
        moveCombat(move);
    else
        moveAdventure(move);

    if (m_IsGrounded)
        handleGroundedMovement(crouch, jump);
    else
        handleAirborneMovement();
    scaleCapsuleForCrouching(crouch);
    updateAnimator(move);
    m_PrevAngleY = heading();
}

void MyThirdPersonCharacter::moveCombat(const ws::Vec3& move) {
    checkGroundStatus();
    m_TurnAmount = move.x;
    m_ForwardAmount = move.z;
    if (const ws::GameObject* cam = Camera_.get()) {
        const ws::Vec3 euler = transform().eulerAngles();
        const float yaw = ws::lerpAngle(euler.y, cam->transform().eulerAngles().y, ws::Time::deltaTime() * 6.f);
        transform().setEulerAngles({euler.x, yaw, euler.z});
    }
    m_Yaw = ws::deltaAngle(m_PrevAngleY, heading());
}

void MyThirdPersonCharacter::moveAdventure(ws::Vec3 move) {
    if (glm::length(move) > 1.f) move = glm::normalize(move);
    move = transform().inverseTransformDirection(move);
    checkGroundStatus();
    move = projectOnPlane(move, m_GroundNormal);
    m_TurnAmount = std::atan2(move.x, move.z);
    m_ForwardAmount = move.z;
    // Turning on the spot is slower than turning on the run.
    const float turnSpeed =
        m_StationaryTurnSpeed + (m_MovingTurnSpeed - m_StationaryTurnSpeed) * ws::clamp01(m_ForwardAmount);
    transform().rotate({0.f, m_TurnAmount * turnSpeed * ws::Time::deltaTime(), 0.f});
}

void MyThirdPersonCharacter::handleGroundedMovement(bool crouch, bool jump) {
    if (jumped) {
        jumped = false;
        if (const ws::GameObject* dust = JumpEffect.get())
            gameObject().scene()->instantiate(*dust, transform().position(), ws::Quat(1.f, 0.f, 0.f, 0.f));
    }
    if (!jump || crouch || !(baseStateIs("Grounded") || baseStateIs("Movement"))) return;
    if (ws::Rigidbody* body = m_Rigidbody.get()) {
        const ws::Vec3 v = body->velocity();
        body->setVelocity({v.x, m_JumpPower, v.z});
    }
    m_IsGrounded = false;
    setAnimationMotion(false);
    m_GroundCheckDistance = 0.1f;
}

void MyThirdPersonCharacter::handleAirborneMovement() {
    ws::Rigidbody* body = m_Rigidbody.get();
    if (body == nullptr) return;
    // As an acceleration: the multiplier scales gravity whatever the animal weighs.
    body->addForce(ws::Physics::gravity() * (m_GravityMultiplier - 1.f), ws::ForceMode::Acceleration);
    // Only a rising animal shortens the probe: one that lost the ground standing still (no
    // vertical speed) must find it again, or it would stay airborne for good.
    m_GroundCheckDistance = body->velocity().y > 0.f ? 0.01f : m_OrigGroundCheckDistance;
}

void MyThirdPersonCharacter::scaleCapsuleForCrouching(bool crouch) {
    ws::CapsuleCollider* capsule = m_Capsule.get();
    if (capsule == nullptr) return;
    if (m_IsGrounded && crouch) {
        if (m_Crouching) return;
        resizeCapsule(m_CapsuleHeight * 0.5f, m_CapsuleCenter * 0.5f);
        m_Crouching = true;
        return;
    }
    // Stand up only where the full capsule fits under whatever is overhead.
    const float r = capsule->radius * 0.5f;
    const ws::Vec3 origin = transform().position() + ws::kUp * r;
    ws::RayHit hit;
    if (ws::Physics::sphereCast(origin, r, ws::kUp, hit, m_CapsuleHeight - r, HeadLayer)) return;
    if (m_Crouching) resizeCapsule(m_CapsuleHeight, m_CapsuleCenter);
    m_Crouching = false;
}

void MyThirdPersonCharacter::resizeCapsule(float height, const ws::Vec3& center) {
    ws::CapsuleCollider* capsule = m_Capsule.get();
    if (capsule == nullptr) return;
    capsule->setSize(height, center);
}

void MyThirdPersonCharacter::PickTheCar() {
    carPick = true;
    if (ws::BoxCollider* hands = HandCollider.get()) hands->setEnabled(true);
}

void MyThirdPersonCharacter::ThrowTheCar() {
    carThrow = true;
}

void MyThirdPersonCharacter::die() {
    if (dead) return;  // a second blow in the same frame dies no second time
    if (ws::AnimationController* anim = m_Animator.get()) anim->setTrigger("Dead");
    dead = true;
    ws::World& world = *ws::World::current();
    if (MyThirdPersonUserControl* input = getComponent<MyThirdPersonUserControl>()) world.remove(*input);
    world.remove(*this);
    if (WeaponController* weapons = getComponent<WeaponController>()) weapons->setEnabled(false);
    if (UIControlsHandler* controls = getComponent<UIControlsHandler>()) controls->setEnabled(false);
    // Scheduled on the game manager, which outlives this component by the 5 s.
    if (ws::Component* manager = sharedGameManager(*gameObject().scene()))
        world.scheduler().invoke(*manager, "OnFail", 5.0);
}
