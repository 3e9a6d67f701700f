#pragma once

#include <memory>
#include <mutex>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSourceId.h"
#include "platform/audio/AudioSourceSettings.h"
#include "platform/audio/ListenerPose.h"

namespace ws {

class AudioDevice;  // the sound card, in detail/

/// The game's audio: sources, listener and master volume over a software
/// mixer, heard through an SDL device or tracked headless.
///
/// It starts headless. `openDevice()` attaches the sound card; if that fails
/// (no card, CI) the engine stays headless and every call still works: play
/// state, playback time and one-shot ends are tracked the same way, moved on
/// by `update(realSeconds)` instead of by the card, and nothing is mixed.
///
/// All calls are thread-safe: one lock guards the mixer and is shared with
/// the device callback, and each call holds it only briefly. Calls are meant
/// for the game thread; the callback runs on SDL's audio thread.
class AudioEngine {
  public:
    /// Frames per device buffer: about 12 ms at 44.1 kHz.
    static constexpr int kBufferFrames = 512;

    AudioEngine();
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    /// Opens the default output. False (logged) leaves the engine headless.
    bool openDevice();
    /// Back to headless; sources keep their state.
    void closeDevice();
    bool hasDevice() const;

    /// Once per frame with real (unscaled) seconds. Headless, this moves
    /// playback on; with a device the card's clock does, and this does nothing.
    void update(double realSeconds);
    /// Headless only: mixes `frames` stereo frames into `out` and moves
    /// playback on by them, as the card would. With a device open this
    /// writes silence and logs, since the card owns the clock.
    void mix(float* out, int frames);

    // Sources — see AudioMixer for the exact rules.
    AudioSourceId createSource(const AudioSourceSettings& settings = {});
    void destroySource(AudioSourceId id);
    bool exists(AudioSourceId id) const;
    bool setClip(AudioSourceId id, AudioClipPtr clip);
    AudioClipPtr clip(AudioSourceId id) const;
    /// A copy of the settings; defaults for an unknown id.
    AudioSourceSettings settings(AudioSourceId id) const;
    bool setSettings(AudioSourceId id, const AudioSourceSettings& settings);
    bool setVolume(AudioSourceId id, float volume);
    /// The game sets this from the global time scale so slow motion deepens the sound.
    bool setPitch(AudioSourceId id, float pitch);
    bool setLoop(AudioSourceId id, bool loop);
    bool setSpatial(AudioSourceId id, bool spatial);
    bool setPosition(AudioSourceId id, const glm::vec3& position);
    bool setDistances(AudioSourceId id, float minDistance, float maxDistance, AudioRolloff rolloff);

    bool play(AudioSourceId id);
    void stop(AudioSourceId id);
    void pause(AudioSourceId id);
    void unpause(AudioSourceId id);
    bool playOneShot(AudioSourceId id, AudioClipPtr clip, float volumeScale = 1.0f);
    AudioSourceId playAtPoint(AudioClipPtr clip, const glm::vec3& position, float volume = 1.0f);
    bool isPlaying(AudioSourceId id) const;
    bool isMainPlaying(AudioSourceId id) const;
    bool isPaused(AudioSourceId id) const;
    int oneShotCount(AudioSourceId id) const;
    double time(AudioSourceId id) const;
    bool setTime(AudioSourceId id, double seconds);

    void setListener(const ListenerPose& listener);
    ListenerPose listener() const;
    void setMasterVolume(float volume);
    float masterVolume() const;

    int sourceCount() const;
    int voiceCount() const;
    /// Largest output sample since the last call (0 when nothing was mixed).
    float takeOutputPeak();
    /// Frames mixed or advanced so far.
    std::uint64_t framesRendered() const;

  private:
    void pull(float* out, int frames);
    template <class F>
    bool change(AudioSourceId id, F&& edit);

    mutable std::mutex mutex_;
    AudioMixer mixer_;
    std::unique_ptr<AudioDevice> device_;
    double pendingFrames_ = 0.0;
};

}  // namespace ws
