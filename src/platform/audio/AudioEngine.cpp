/*
 * Puts one mutex around an AudioMixer and settles what moves its clock. With the device open, the
 * audio callback renders through pull(); headless, update() advances by real time without samples,
 * or mix() renders into the caller's buffer. The other calls mostly lock and forward, and the
 * setters for single settings go through change(). The mutex isn't recursive, so code that holds
 * it must not call a public method that locks.
 */
#include "platform/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/detail/AudioDevice.h"
#include "platform/base/LogSink.h"

namespace ws {

using Lock = std::lock_guard<std::mutex>;

AudioEngine::AudioEngine() : mixer_(AudioClip::kSampleRate), device_(std::make_unique<AudioDevice>()) {}

// Closes the device before any member is destroyed, since its callback captures this and uses the
// mutex and the mixer.
AudioEngine::~AudioEngine() {
    closeDevice();
}

bool AudioEngine::openDevice() {
    if (device_->isOpen()) return true;
    return device_->open(AudioClip::kSampleRate, kBufferFrames, [this](float* out, int frames) { pull(out, frames); });
}

void AudioEngine::closeDevice() {
    // Called without mutex_: pull() takes that lock on the audio thread, so holding it here would
    // deadlock if closing waits for a running callback.
    device_->close();
}

bool AudioEngine::hasDevice() const {
    return device_->isOpen();
}

void AudioEngine::pull(float* out, int frames) {
    Lock lock(mutex_);
    mixer_.render(out, frames);
}

void AudioEngine::update(double realSeconds) {
    // Written as !(x > 0) so that NaN is turned away too; once added, it would stay in
    // pendingFrames_ for good.
    if (device_->isOpen() || !(realSeconds > 0.0)) return;
    Lock lock(mutex_);
    // Carry the fraction so many short frames add up to the right time.
    pendingFrames_ += realSeconds * mixer_.outputRate();
    // From an empty remainder at 44100 Hz, 0.0101 s is 445.41 frames: 445 are advanced now and
    // 0.41 waits for the next call.
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    // Advance in large slices; the count is bounded by the clock, not the frame.
    double left = whole;
    while (left > 0.0) {
        // render() counts in int, so the value is capped at 2^30 before the cast; a longer stretch
        // takes several rounds.
        const int slice = int(std::min(left, double(1 << 30)));
        mixer_.render(nullptr, slice);
        left -= slice;
    }
}

void AudioEngine::mix(float* out, int frames) {
    if (frames <= 0) return;
    if (device_->isOpen()) {
        log("[audio] mix() ignored: the device owns the clock");
        std::fill(out, out + 2 * frames, 0.0f);
        return;
    }
    Lock lock(mutex_);
    mixer_.render(out, frames);
}

template <class F>
bool AudioEngine::change(AudioSourceId id, F&& edit) {
    // The read, the edit and the write share one lock, so setters on different threads can't
    // overwrite each other's fields. The edit runs with the lock held and must not call back into
    // the engine; for an unknown id it doesn't run at all.
    Lock lock(mutex_);
    const AudioSourceSettings* current = mixer_.settings(id);
    if (!current) return false;
    AudioSourceSettings s = *current;
    edit(s);
    return mixer_.setSettings(id, s);
}

AudioSourceId AudioEngine::createSource(const AudioSourceSettings& settings) {
    Lock lock(mutex_);
    return mixer_.createSource(settings);
}

void AudioEngine::destroySource(AudioSourceId id) {
    Lock lock(mutex_);
    mixer_.destroySource(id);
}

bool AudioEngine::exists(AudioSourceId id) const {
    Lock lock(mutex_);
    return mixer_.exists(id);
}

bool AudioEngine::setClip(AudioSourceId id, AudioClipPtr clip) {
    Lock lock(mutex_);
    return mixer_.setClip(id, std::move(clip));
}

AudioClipPtr AudioEngine::clip(AudioSourceId id) const {
    Lock lock(mutex_);
    return mixer_.clip(id);
}

AudioSourceSettings AudioEngine::settings(AudioSourceId id) const {
    Lock lock(mutex_);
    const AudioSourceSettings* s = mixer_.settings(id);
    // The copy is made before the lock is released, because the pointer leads into the mixer's own
    // storage.
    return s ? *s : AudioSourceSettings{};
}

bool AudioEngine::setSettings(AudioSourceId id, const AudioSourceSettings& settings) {
    Lock lock(mutex_);
    return mixer_.setSettings(id, settings);
}

bool AudioEngine::setVolume(AudioSourceId id, float volume) {
    return change(id, [&](AudioSourceSettings& s) { s.volume = std::clamp(volume, 0.0f, 1.0f); });
}

bool AudioEngine::setPitch(AudioSourceId id, float pitch) {
    // Pitch 0 is allowed: the mixer then steps by 0, so the sound holds its position and still
    // counts as playing.
    return change(id, [&](AudioSourceSettings& s) { s.pitch = std::clamp(pitch, 0.0f, 4.0f); });
}

bool AudioEngine::setLoop(AudioSourceId id, bool loop) {
    return change(id, [&](AudioSourceSettings& s) { s.loop = loop; });
}

bool AudioEngine::setSpatial(AudioSourceId id, bool spatial) {
    return change(id, [&](AudioSourceSettings& s) { s.spatial = spatial; });
}

bool AudioEngine::setPosition(AudioSourceId id, const glm::vec3& position) {
    return change(id, [&](AudioSourceSettings& s) { s.position = position; });
}

bool AudioEngine::setDistances(AudioSourceId id, float minDistance, float maxDistance, AudioRolloff rolloff) {
    // All three go in as one change, so a block is never rendered with the new minimum and the old
    // maximum.
    return change(id, [&](AudioSourceSettings& s) {
        s.minDistance = minDistance;
        s.maxDistance = maxDistance;
        s.rolloff = rolloff;
    });
}

bool AudioEngine::play(AudioSourceId id) {
    Lock lock(mutex_);
    return mixer_.play(id);
}

void AudioEngine::stop(AudioSourceId id) {
    Lock lock(mutex_);
    mixer_.stop(id);
}

void AudioEngine::pause(AudioSourceId id) {
    Lock lock(mutex_);
    mixer_.pause(id);
}

void AudioEngine::unpause(AudioSourceId id) {
    Lock lock(mutex_);
    mixer_.unpause(id);
}

bool AudioEngine::playOneShot(AudioSourceId id, AudioClipPtr clip, float volumeScale) {
    Lock lock(mutex_);
    return mixer_.playOneShot(id, std::move(clip), volumeScale);
}

AudioSourceId AudioEngine::playAtPoint(AudioClipPtr clip, const glm::vec3& position, float volume) {
    Lock lock(mutex_);
    // The id goes stale by itself once the sound has ended; later calls with it find no source.
    return mixer_.playAtPoint(std::move(clip), position, volume);
}

bool AudioEngine::isPlaying(AudioSourceId id) const {
    Lock lock(mutex_);
    return mixer_.isPlaying(id);
}

bool AudioEngine::isMainPlaying(AudioSourceId id) const {
    Lock lock(mutex_);
    return mixer_.isMainPlaying(id);
}

bool AudioEngine::isPaused(AudioSourceId id) const {
    Lock lock(mutex_);
    return mixer_.isPaused(id);
}

int AudioEngine::oneShotCount(AudioSourceId id) const {
    Lock lock(mutex_);
    return mixer_.oneShotCount(id);
}

double AudioEngine::time(AudioSourceId id) const {
    Lock lock(mutex_);
    return mixer_.time(id);
}

bool AudioEngine::setTime(AudioSourceId id, double seconds) {
    Lock lock(mutex_);
    return mixer_.setTime(id, seconds);
}

void AudioEngine::setListener(const ListenerPose& listener) {
    Lock lock(mutex_);
    mixer_.setListener(listener);
}

ListenerPose AudioEngine::listener() const {
    Lock lock(mutex_);
    return mixer_.listener();
}

void AudioEngine::setMasterVolume(float volume) {
    Lock lock(mutex_);
    mixer_.setMasterVolume(volume);
}

float AudioEngine::masterVolume() const {
    Lock lock(mutex_);
    return mixer_.masterVolume();
}

int AudioEngine::sourceCount() const {
    Lock lock(mutex_);
    return mixer_.sourceCount();
}

int AudioEngine::voiceCount() const {
    Lock lock(mutex_);
    return mixer_.voiceCount();
}

float AudioEngine::takeOutputPeak() {
    Lock lock(mutex_);
    // Reading and resetting happen under one lock, so the peak of a block rendered by the callback
    // can't be lost between them.
    return mixer_.takePeak();
}

std::uint64_t AudioEngine::framesRendered() const {
    Lock lock(mutex_);
    return mixer_.framesRendered();
}

}  // namespace ws
