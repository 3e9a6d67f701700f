/*
 * Counts down frames to the next random choice of target and state, then turns, blends the run
 * direction, adds the fall speed and moves the controller. The turn and the countdown go on in
 * both states, so an idle creature still faces its target.
 */
#include "creatures/animals/Enemy.h"

#include "platform/anim/scene/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/scene/CharacterController.h"
#include "platform/physics/scene/Physics.h"

namespace {
ws::Animation* animationOf(const ws::Ref<ws::GameObject>& o) {
    return o ? o->getComponent<ws::Animation>() : nullptr;
}
}  // namespace

void Enemy::start() {
    if (!Myself) Myself = &gameObject();
    characterController = getComponent<ws::CharacterController>();
    if (ws::Animation* a = animationOf(Myself)) a->playQueued(IdlePose);
}

void Enemy::update() {
    const float dt = ws::Time::deltaTime();
    // The counter starts at 0, so the first update already makes a choice. It counts frames, not
    // seconds: 300 frames last 5 s at 60 frames per second.
    if (timethink <= 0) {
        // Anywhere on the map, not around the creature.
        const float x = float(ws::Random::range(-200, 200));
        const float z = float(ws::Random::range(-200, 200));
        targetPosition = {x, 0.f, z};
        timethink = ws::Random::range(100, 500);
        state = ws::Random::range(0, 2);
    } else {
        timethink -= 1;
    }
    isGrounded = groundCheck();
    const ws::Vec3 here = transform().position();
    // With the target at the creature's own height, turning and running stay level.
    targetPosition.y = here.y;
    const ws::Vec3 to = targetPosition - here;
    const float t = ws::clamp01(dt * 5.f);
    // A target right underfoot gives no direction to look in, so the rotation is left alone.
    if (glm::dot(to, to) > 1e-8f)
        transform().setRotation(glm::normalize(glm::lerp(transform().rotation(), ws::lookRotation(to), t)));
    ws::Animation* a = animationOf(Myself);
    if (state == 0) {
        if (a) a->crossFade(RunPose, 0.3f);
        const ws::Vec3 dir = glm::dot(to, to) > 1e-8f ? glm::normalize(to) : ws::Vec3(0.f);
        // With a Slip of 10 and a 0.02 s frame, the direction moves 20 percent of the way to the
        // target.
        moveDirection = glm::mix(moveDirection, dir, ws::clamp01(dt * Slip));
    } else {
        if (a) a->crossFade(IdlePose, 0.3f);
        moveDirection = ws::Vec3(0.f);
    }
    // The fall speed is written after the blend, which would otherwise soften it.
    moveDirection.y = fallvelocity;
    if (ws::CharacterController* cc = characterController.get()) cc->move(moveDirection * Speed * dt);
    if (!isGrounded) fallvelocity += GravityMult * -90.f * dt;
}

bool Enemy::groundCheck() const {
    const ws::CharacterController* cc = characterController.get();
    if (cc == nullptr) return false;
    // The ray is a second opinion, cast only when the controller reports no ground.
    if (cc->isGrounded()) return true;
    ws::RayHit hit;
    return ws::Physics::raycast(cc->bounds().center(), -ws::kUp, hit, DistanceToGround + 0.1f);
}
