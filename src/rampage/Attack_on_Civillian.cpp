/*
 * Turns a contact with an object tagged Male or Female into a knockdown and a push. Collisions and
 * triggers both end in strike(), which takes one force from blow() and uses it twice: as direction
 * and strength for the civilian's ragdoll, and as a force on the struck object's own rigidbody.
 */
#include "rampage/Attack_on_Civillian.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Collision.h"
#include "platform/physics/scene/Rigidbody.h"
#include "rampage/NavMeshMovement.h"

ws::Vec3 Attack_on_Civillian::blow() const {
    ws::Vec3 forward = transform().root().forward();
    forward.y = 0.f;
    // Facing straight up or down (a shock turned to emit upwards): its own forward decides.
    if (glm::length(forward) < 1e-3f) forward = transform().forward();
    // The fallback forward keeps its vertical part, so Forward can then throw upwards; kForward
    // covers a vector too short to normalize.
    forward = glm::length(forward) > 1e-6f ? glm::normalize(forward) : ws::kForward;
    switch (forcedirection) {
        case ForceDirection::Forward:
            return forward * pushForce;
        case ForceDirection::Up_Farward:
            // With pushForce 10 this is 10 forward and 5 up, about 11.2 in length, so it hits
            // harder than Forward.
            return forward * pushForce + ws::kUp * (pushForce / 2.f);
        case ForceDirection::Up:
            return ws::kUp * pushForce;
    }
    return ws::Vec3(0.f);
}

void Attack_on_Civillian::onCollisionEnter(const ws::Collision& hit) {
    if (hit.gameObject != nullptr) strike(*hit.gameObject);
}

void Attack_on_Civillian::onTriggerEnter(ws::Collider& other) {
    bool trigger = false;
    for (ws::Collider* c : gameObject().getComponents<ws::Collider>()) trigger = trigger || c->isTrigger;
    if (trigger) strike(other.gameObject());
}

void Attack_on_Civillian::strike(ws::GameObject& other) {
    if (!other.compareTag("Male") && !other.compareTag("Female")) return;
    ws::log("Attack");
    const ws::Vec3 force = blow();
    const float size = glm::length(force);
    if (NavMeshMovement* civilian = other.getComponentInParent<NavMeshMovement>()) {
        // The limp body is thrown along the direction source's forward: hand it one turned
        // along the blow, so `forcedirection` decides how the body flies.
        ws::GameObject* aim = aim_.get();
        // Made on the first civilian struck and reused for later blows; it is made again if the
        // object has gone.
        if (aim == nullptr) {
            aim = &gameObject().scene()->createObject("Blow", &gameObject());
            aim_ = ws::Ref<ws::GameObject>(aim);
        }
        // A zero blow has no direction: the aim keeps its last rotation and the civilian still
        // goes limp, with strength 0.
        if (size > 1e-6f) {
            const ws::Vec3 along = force / size;
            // A look rotation needs an up vector not parallel to its direction. Up gives along.y =
            // 1 and takes kForward; Up_Farward gives about 0.45 and keeps kUp.
            const bool upright = std::abs(along.y) > 0.999f;
            aim->transform().setRotation(ws::lookRotation(along, upright ? ws::kForward : ws::kUp));
        }
        civilian->startragdoll(aim, size);
    }
    // Indexed by the enum's value, so the order here must follow ForceDirection.
    static const char* const names[] = {"Forward", "Up_Farward", "Up"};
    ws::log("Direction :", names[int(forcedirection)]);
    if (ws::Rigidbody* body = other.getComponent<ws::Rigidbody>()) body->addForce(force);
}
