#include "frontend/loadinSound.h"

void loadinSound::onEnable() {
    if (ws::AudioSource* music = GameMusic.get()) music->stop();
    if (ws::AudioSource* sound = LoadingSound.get()) sound->play();
}

void loadinSound::onDisable() {
    if (ws::AudioSource* music = GameMusic.get()) music->play();
    if (ws::AudioSource* sound = LoadingSound.get()) sound->stop();
}
