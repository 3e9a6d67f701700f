/*
 * Turns a component's play, pause and stop calls into engine calls on handle_.id, which ensure()
 * obtains when a sound is first wanted. Starting a sound runs AudioSystem::apply() first, so the
 * engine works with the current fields. The flags in handle_ keep a pause asked for by the game
 * apart from one caused by the time scale.
 */
#include "platform/audio/scene/AudioSource.h"

#include "platform/audio/scene/AudioSystem.h"
#include "platform/core/World.h"

namespace ws {

AudioSystem* AudioSource::system() const {
    // Without an object in a scene, null is returned before world() is asked for.
    const GameObject* o = gameObjectPtr();
    return o && o->scene() ? world().system<AudioSystem>() : nullptr;
}

bool AudioSource::ensure() {
    AudioSystem* s = system();
    return s && s->attach(*this);
}

void AudioSource::play() {
    if (!ensure()) return;
    AudioSystem& s = *system();
    s.apply(*this);  // clip, pitch and pose before the first sample
    if (clip.empty() || !s.engine().play(handle_.id)) return;
    handle_.userPaused = false;
    // Set by hand: if the first apply() already marked the source as held, the second one does not
    // ask the engine again whether it is playing.
    handle_.playingWhenHeld = true;
    s.apply(*this);  // play lifts every pause: hold it again while time stands still
}

void AudioSource::stop() {
    if (AudioSystem* s = system(); s && handle_.id) s->engine().stop(handle_.id);
    handle_.userPaused = false;
    handle_.playingWhenHeld = false;
}

void AudioSource::pause() {
    handle_.userPaused = true;
    if (AudioSystem* s = system(); s && handle_.id) s->engine().pause(handle_.id);
}

void AudioSource::unPause() {
    handle_.userPaused = false;
    // apply() decides whether sound resumes: a source held by the time scale stays paused.
    if (AudioSystem* s = system(); s && handle_.id) s->apply(*this);
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
    if (!ensure()) return;
    AudioSystem& s = *system();
    AudioClipPtr c = s.clip(clipName);
    if (!c) return;
    s.apply(*this);
    if (s.engine().playOneShot(handle_.id, std::move(c), volumeScale)) handle_.playingWhenHeld = true;
}

bool AudioSource::isPlaying() const {
    const AudioSystem* s = system();
    if (s == nullptr || !handle_.id || handle_.userPaused) return false;
    // The engine source is paused during a hold, so the answer comes from the flag noted when the
    // hold began or changed by play and stop calls since.
    if (handle_.timePaused) return handle_.playingWhenHeld;
    return s->engine().isPlaying(handle_.id);
}

double AudioSource::time() const {
    const AudioSystem* s = system();
    return s && handle_.id ? s->engine().time(handle_.id) : 0.0;
}

void AudioSource::setTime(double seconds) {
    if (!ensure()) return;
    // A newly created engine source gets its clip here, before a position in that clip is set.
    system()->apply(*this);
    system()->engine().setTime(handle_.id, seconds);
}

void AudioSource::start() {
    if (playOnAwake && !clip.empty()) play();
}

void AudioSource::onEnable() {
    // The first time, start() plays: fields set just after adding the component count.
    if (started() && playOnAwake && !clip.empty()) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    if (AudioSystem* s = system()) s->detach(*this);
}

}  // namespace ws
