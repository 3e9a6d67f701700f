#include "platform/physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/physics/CharacterMover.h"

namespace ws {

void CharacterMotor::setMoveInput(const glm::vec3& direction) {
    glm::vec3 flat(direction.x, 0.0f, direction.z);
    const float length = glm::length(flat);
    if (!std::isfinite(length))
        flat = glm::vec3(0.0f);
    else if (length > 1.0f)
        flat /= length;
    input_ = flat;
}

void CharacterMotor::update(CharacterMover& mover, float dt) {
    if (!(dt > 0.0f)) return;
    const bool grounded = mover.isGrounded();

    glm::vec3 horizontal(velocity_.x, 0.0f, velocity_.z);
    const glm::vec3 desired = input_ * (settings.maxSpeed * boostMults);
    const float acceleration = grounded ? settings.groundAcceleration : settings.airAcceleration;
    glm::vec3 change = desired - horizontal;
    const float most = acceleration * dt;
    const float size = glm::length(change);
    if (size > most) change *= most / size;
    horizontal += change;

    float vertical = velocity_.y;
    if (grounded) {
        vertical = std::max(vertical, 0.0f);
        if (jumpInput_ && settings.canJump && vertical <= 0.0f) {
            vertical = std::sqrt(2.0f * settings.gravity * std::max(settings.jumpHeight, 0.0f));
            jumping_ = true;
        }
    } else {
        vertical = std::max(vertical - settings.gravity * dt, -settings.maxFallSpeed);
    }

    const uint8_t flags = mover.move(glm::vec3(horizontal.x, vertical, horizontal.z) * dt, dt);

    // A wall takes its share of the walk (the mover slid along it); a ceiling stops the
    // jump and the ground the fall. Otherwise the intended speed carries on, which keeps
    // a walk building up even when a slow-motion step moves too little to measure.
    if (flags & CollidedSides) {
        const glm::vec3 actual = mover.velocity();
        horizontal = glm::vec3(actual.x, 0.0f, actual.z);
    }
    if ((flags & CollidedAbove) && vertical > 0.0f) vertical = 0.0f;
    if (mover.isGrounded() && vertical <= 0.0f) {
        vertical = 0.0f;
        jumping_ = false;
    }
    velocity_ = glm::vec3(horizontal.x, vertical, horizontal.z);
}

}  // namespace ws
