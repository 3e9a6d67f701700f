/*
 * Both contact callbacks reduce to the object on the other side and hand it to one routine, which
 * swaps the barrel for copies of its two templates and then does the tally, score and sound.
 * Hiding the barrel is also what ends further contacts, since the routine starts by checking that
 * it is still active.
 */
#include "rampage/Barrel.h"

#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "rampage/AudioScript.h"
#include "rampage/CityContact.h"

using namespace city_contact;

namespace {
constexpr float kPush = 25.f;
constexpr double kFireSeconds = 8.0;
}  // namespace

void Barrel::onCollisionEnter(const ws::Collision& contact) {
    struck(otherOf(contact));
}

void Barrel::onTriggerEnter(ws::Collider& other) {
    struck(otherOf(other));
}

void Barrel::struck(const ws::GameObject* other) {
    // A second contact reported in the same step must not blow it up twice.
    if (!touchedBy(other, "Player") || !gameObject().activeInHierarchy()) return;
    push(*this, kPush);
    ws::Scene& scene = *gameObject().scene();
    const ws::Vec3 at = transform().position();
    const ws::Quat turn = transform().rotation();
    ws::GameObject* cylinder = GasCyclinder.get() != nullptr ? &scene.instantiate(*GasCyclinder, at, turn) : nullptr;
    ws::GameObject* flames = fire.get() != nullptr ? &scene.instantiate(*fire, at, turn) : nullptr;
    gameObject().setActive(false);
    if (flames != nullptr) {
        // Without a cylinder template the fire stays unparented, and its timed removal is
        // scheduled all the same.
        if (cylinder != nullptr) flames->transform().setParent(&cylinder->transform(), true);
        ws::World::current()->remove(*flames, kFireSeconds);
    }
    wrecked(counted_, "barrel");
    addScore(*this, score);
    if (AudioScript* a = sounds()) a->PlayGasCylinderSound();
}
