/*
 * Shared steps that smashable objects call from their contact handlers: find the other side, test
 * its tag, move their own body, then tally and score. The score goes into one static total, while
 * the mark that a wreck was already counted belongs to the caller.
 */
#include "rampage/CityContact.h"

#include "platform/core/GameObject.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Rigidbody.h"
#include "rampage/AudioScript.h"
#include "rampage/RampageTally.h"
#include "state/Globalscript.h"

namespace city_contact {

const ws::GameObject* otherOf(const ws::Collision& contact) {
    // The result may be null when the contact has no collider; the tag test below takes null as no
    // match.
    return contact.collider != nullptr ? &contact.collider->gameObject() : contact.gameObject;
}

const ws::GameObject* otherOf(const ws::Collider& trigger) {
    return &trigger.gameObject();
}

bool touchedBy(const ws::GameObject* other, std::string_view tag) {
    return other != nullptr && other->compareTag(tag);
}

bool touchedBy(const ws::Collision& contact, std::string_view tag) {
    return touchedBy(otherOf(contact), tag);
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

void addScore(ws::Component& self, float amount) {
    Globalscript::Score += amount;
    // A prop worth 0 is not reported as a scorer, though `wrecked` can still tally it.
    if (amount > 0.f) RampageTally::scored(self.gameObject());
}

void wrecked(bool& counted, std::string_view kind) {
    if (counted) return;
    counted = true;
    RampageTally::destroyed(kind);
}

AudioScript* sounds() {
    return AudioScript::instance();
}

}  // namespace city_contact
