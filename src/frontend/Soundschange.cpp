/*
 * Swaps two audio sources when the object is enabled and swaps them back when it is disabled. The
 * way back is skipped during scene closing, so the screen's source is not switched on again in a
 * scene that is going away.
 */
#include "frontend/Soundschange.h"

#include "frontend/ObjectList.h"
#include "platform/core/GameObject.h"

void Soundschange::onEnable() {
    if (ws::AudioSource* screen = Gamesound.get()) screen->setEnabled(false);
    if (auto* own = getComponent<ws::AudioSource>()) own->setEnabled(true);
}

void Soundschange::onDisable() {
    if (object_list::closingWithScene(*this)) return;  // closing with its scene: its sounds go too
    if (ws::AudioSource* screen = Gamesound.get()) screen->setEnabled(true);
    if (auto* own = getComponent<ws::AudioSource>()) own->setEnabled(false);
}
