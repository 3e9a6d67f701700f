#pragma once
#include "platform/core/Math.h"

namespace ws {

class Collider;
class Rigidbody;
class GameObject;

/// What a contact notice tells a component about the other side.
struct Collision {
    Collider* collider = nullptr;    ///< the other collider
    Rigidbody* rigidbody = nullptr;  ///< its body, if it has one
    GameObject* gameObject = nullptr;
    Vec3 point{0.f};             ///< world contact point
    Vec3 normal{0.f, 1.f, 0.f};  ///< unit normal pointing from the other side towards us
    Vec3 relativeVelocity{0.f};  ///< our velocity minus theirs at the contact, m/s
    float impulse = 0.f;         ///< push the solver applied, N·s
};

/// What a ray or sphere cast met. Pointers are valid for the frame they were made in.
struct RayHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vec3 point{0.f};
    Vec3 normal{0.f, 1.f, 0.f};
    float distance = 0.f;
    GameObject* gameObject() const;
};

}  // namespace ws
