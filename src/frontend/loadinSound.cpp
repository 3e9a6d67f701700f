/*
 * Enabling stops the music and plays the loading sound; disabling reverses both, except when the
 * object closes with its scene. An unlinked source is skipped.
 */
#include "frontend/loadinSound.h"

#include "frontend/ObjectList.h"
#include "platform/core/GameObject.h"

void loadinSound::onEnable() {
    if (ws::AudioSource* music = GameMusic.get()) music->stop();
    if (ws::AudioSource* sound = LoadingSound.get()) sound->play();
}

void loadinSound::onDisable() {
    if (object_list::closingWithScene(*this)) return;  // closing with its scene: its sounds go too
    if (ws::AudioSource* music = GameMusic.get()) music->play();
    if (ws::AudioSource* sound = LoadingSound.get()) sound->stop();
}
