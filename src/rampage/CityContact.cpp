#include "rampage/CityContact.h"

#include "platform/core/GameObject.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Rigidbody.h"
#include "rampage/AudioScript.h"
#include "state/Globalscript.h"

namespace city_contact {

bool touchedBy(const ws::Collision& contact, std::string_view tag) {
    const ws::GameObject* other = contact.collider != nullptr ? &contact.collider->gameObject() : contact.gameObject;
    return other != nullptr && other->compareTag(tag);
}

void makeDynamic(ws::Component& self) {
    if (auto* body = self.getComponent<ws::Rigidbody>()) body->setKinematic(false);
}

void gravityOn(ws::Component& self) {
    if (auto* body = self.getComponent<ws::Rigidbody>()) body->setUseGravity(true);
}

void push(ws::Component& self, float force) {
    if (auto* body = self.getComponent<ws::Rigidbody>()) body->addForce(self.transform().forward() * force);
}

void addScore(float amount) {
    Globalscript::Score += amount;
}

AudioScript* sounds() {
    return AudioScript::instance();
}

}  // namespace city_contact
