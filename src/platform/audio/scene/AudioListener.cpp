/*
 * Reports the listener to its own world's AudioSystem as it goes on and off, while the static
 * volume calls reach the system of the current world and need no listener at all.
 */
#include "platform/audio/scene/AudioListener.h"

#include "platform/audio/scene/AudioSystem.h"
#include "platform/core/World.h"

namespace ws {

void AudioListener::onEnable() {
    if (AudioSystem* s = world().system<AudioSystem>()) s->listenerOn(*this);
}

void AudioListener::onDisable() {
    if (AudioSystem* s = world().system<AudioSystem>()) s->listenerOff(*this);
}

void AudioListener::setVolume(float volume) {
    if (AudioSystem* s = AudioSystem::get()) s->setMasterVolume(volume);
}

float AudioListener::volume() {
    const AudioSystem* s = AudioSystem::get();
    return s ? s->masterVolume() : 1.f;
}

}  // namespace ws
