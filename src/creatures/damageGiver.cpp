/*
 * Fetches the blood overlay once at the start, then on each contact with the player shows it,
 * schedules its hiding and applies the damage.
 */
#include "creatures/damageGiver.h"

#include "creatures/DamageCharacter.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/scene/Collider.h"
#include "state/ModeDisplay.h"

// Registered under the name that onTriggerEnter passes to invoke.
WS_DEFINE_OPERATIONS(damageGiver, t.add("HideImage", &damageGiver::HideImage);)

void damageGiver::start() {
    ws::GameObject* controller = gameObject().scene()->findWithTag("GameController");
    if (controller == nullptr) return;
    if (auto* hud = controller->getComponent<ModeDisplay>()) DamageImage = hud->bloodOverlay();
}

void damageGiver::onTriggerEnter(ws::Collider& other) {
    ws::log("Trigger ", other.tag());
    if (!other.compareTag("Player")) return;
    ws::GameObject* overlay = DamageImage.get();
    if (overlay == nullptr) return;  // no display to flash: the contact does nothing
    overlay->setActive(true);
    invoke("HideImage", 1.0);
    // The health component may sit on a parent of the object that carries the collider, so the
    // search goes upwards.
    if (auto* health = other.gameObject().getComponentInParent<DamageCharacter>())
        health->ApplyDamage(float(DamageHealth));
}

void damageGiver::HideImage() {
    if (ws::GameObject* overlay = DamageImage.get()) overlay->setActive(false);
}

void damageGiver::onDestroy() {
    ws::log("Script was destroyed");
}
