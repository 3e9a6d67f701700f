#include "rampage/Attack_on_Civillian.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/scene/Collision.h"
#include "platform/physics/scene/Rigidbody.h"
#include "rampage/NavMeshMovement.h"

ws::Vec3 Attack_on_Civillian::blow() const {
    const ws::Vec3 forward = transform().forward(), up = transform().up();
    switch (forcedirection) {
        case ForceDirection::Forward:
            return forward * pushForce;
        case ForceDirection::Up_Farward:
            return forward * pushForce + up * (pushForce / 2.f);
        case ForceDirection::Up:
            return up * pushForce;
    }
    return ws::Vec3(0.f);
}

void Attack_on_Civillian::onCollisionEnter(const ws::Collision& hit) {
    ws::GameObject* other = hit.gameObject;
    if (other == nullptr || (!other->compareTag("Male") && !other->compareTag("Female"))) return;
    ws::log("Attack");
    if (NavMeshMovement* civilian = other->getComponentInParent<NavMeshMovement>())
        civilian->startragdoll(&gameObject(), pushForce);
    static const char* const names[] = {"Forward", "Up_Farward", "Up"};
    ws::log("Direction :", names[int(forcedirection)]);
    if (ws::Rigidbody* body = other->getComponent<ws::Rigidbody>()) body->addForce(blow());
}
