/*
 * Decides from each contact whether the car blows up, then swaps it for a wreck and a blast. Solid
 * contacts have two ways in, a "Head" tag at any speed or a hard landing after a throw; triggers
 * have only the first. While `held` is set neither callback does anything, but a direct call to
 * `explode` is not stopped by it.
 */
#include "rampage/Cars.h"

#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "rampage/AudioScript.h"
#include "rampage/CityContact.h"

using namespace city_contact;

namespace {
constexpr float kPush = 25.f;
}  // namespace

void Cars::onCollisionEnter(const ws::Collision& contact) {
    if (held) return;
    if (touchedBy(contact, "Head")) {
        explode();
        return;
    }
    // The length takes in sideways motion too; at the default of 4, a relative speed of 3.9 leaves
    // the car whole.
    if (thrown && glm::length(contact.relativeVelocity) >= landingSpeed) explode();
}

void Cars::onTriggerEnter(ws::Collider& other) {
    if (!held && touchedBy(otherOf(other), "Head")) explode();
}

void Cars::explode() {
    // Hidden at the first blow; a second contact of the same step finds it gone.
    if (!gameObject().activeInHierarchy()) return;
    ws::Log::line("car");
    push(*this, kPush);
    ws::Scene& scene = *gameObject().scene();
    const ws::Vec3 at = transform().position();
    const ws::Quat turn = transform().rotation();
    ws::GameObject* wreck = ExplodedCar.get() != nullptr ? &scene.instantiate(*ExplodedCar, at, turn) : nullptr;
    ws::GameObject* blast = CarExpolosion.get() != nullptr ? &scene.instantiate(*CarExpolosion, at, turn) : nullptr;
    gameObject().setActive(false);
    if (blast != nullptr && wreck != nullptr) blast->transform().setParent(&wreck->transform(), true);
    wrecked(counted_, "car");
    addScore(*this, score);
    if (AudioScript* a = sounds()) a->PlayCarsounds();
}
