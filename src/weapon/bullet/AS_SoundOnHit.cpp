/*
 * Plays one random clip and matches its pitch to the time scale each frame: 0.8 gives 0.8, while
 * 0.2 gives 0.5.
 */
#include "weapon/bullet/AS_SoundOnHit.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/core/Time.h"

void AS_SoundOnHit::followTimeScale() {
    if (ws::AudioSource* s = audiosource.get()) s->pitch = std::max(ws::Time::timeScale(), 0.5f);
}

void AS_SoundOnHit::start() {
    ws::AudioSource* s = audiosource.get();
    if (s == nullptr) return;
    // Set before play() so the sound does not begin at normal pitch during slow motion.
    followTimeScale();
    if (Sounds.empty()) return;
    s->clip = Sounds[size_t(ws::Random::range(0, int(Sounds.size())))];
    s->play();
}

void AS_SoundOnHit::update() {
    followTimeScale();
}
