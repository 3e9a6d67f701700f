#include "creatures/damageGiver.h"

#include "creatures/DamageCharacter.h"
#include "hunting/GamePlay_UI_Handler.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/scene/Collider.h"

WS_DEFINE_OPERATIONS(damageGiver, t.add("HideImage", &damageGiver::HideImage);)

void damageGiver::start() {
    ws::GameObject* controller = gameObject().scene()->findWithTag("GameController");
    if (controller == nullptr) return;
    if (auto* hud = controller->getComponent<GamePlay_UI_Handler>()) DamageImage = hud->BloodImage;
}

void damageGiver::onTriggerEnter(ws::Collider& other) {
    ws::log("Trigger ", other.tag());
    if (!other.compareTag("Player")) return;
    ws::GameObject* overlay = DamageImage.get();
    if (overlay == nullptr) return;  // no display to flash: the contact does nothing
    overlay->setActive(true);
    invoke("HideImage", 1.0);
    if (auto* health = other.gameObject().getComponentInParent<DamageCharacter>())
        health->ApplyDamage(float(DamageHealth));
}

void damageGiver::HideImage() {
    if (ws::GameObject* overlay = DamageImage.get()) overlay->setActive(false);
}

void damageGiver::onDestroy() { ws::log("Script was destroyed"); }
