#include "frontend/Soundschange.h"

void Soundschange::onEnable() {
    if (ws::AudioSource* screen = Gamesound.get()) screen->setEnabled(false);
    if (auto* own = getComponent<ws::AudioSource>()) own->setEnabled(true);
}

void Soundschange::onDisable() {
    if (ws::AudioSource* screen = Gamesound.get()) screen->setEnabled(true);
    if (auto* own = getComponent<ws::AudioSource>()) own->setEnabled(false);
}
