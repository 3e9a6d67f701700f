/*
 * Enabling this component stops the linked music; nothing here starts it again.
 */
#include "frontend/onenableloading.h"

void onenableloading::onEnable() {
    if (ws::AudioSource* music = GameMusic.get()) music->stop();
}
