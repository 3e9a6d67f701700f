#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSourceId.h"
#include "platform/audio/AudioSourceSettings.h"
#include "platform/audio/AudioSpatial.h"
#include "platform/audio/ListenerPose.h"

namespace ws {

/// The software mixer: sources, their voices and the listener, rendered
/// into interleaved stereo float frames. Not thread-safe on its own;
/// AudioEngine guards it with a lock shared with the device callback.
///
/// A source has one main clip (play/stop/pause/loop, playback time) and any
/// number of overlapping one-shots that share its settings. Pitch resamples
/// with linear interpolation, so it changes length and tone together.
class AudioMixer {
  public:
    /// One-shots beyond this many at once take the place of the oldest one.
    static constexpr int kDefaultMaxOneShots = 64;

    /// `outputRate` is the device rate in frames per second.
    explicit AudioMixer(int outputRate = AudioClip::kSampleRate, int maxOneShots = kDefaultMaxOneShots);

    /// A new stopped source without a clip.
    AudioSourceId createSource(const AudioSourceSettings& settings = {});
    /// Stops and frees the source; the id and its copies stop matching.
    void destroySource(AudioSourceId id);
    bool exists(AudioSourceId id) const { return find(id) != nullptr; }

    /// Sets the main clip; a main clip that is playing stops (one-shots go on).
    bool setClip(AudioSourceId id, AudioClipPtr clip);
    AudioClipPtr clip(AudioSourceId id) const;
    /// Null for an unknown id. The pointer is valid until the next call that
    /// creates or destroys a source.
    const AudioSourceSettings* settings(AudioSourceId id) const;
    bool setSettings(AudioSourceId id, const AudioSourceSettings& settings);

    /// Starts the main clip from the start (or from the time set while
    /// stopped) and lifts a pause. False without a clip.
    bool play(AudioSourceId id);
    /// Stops the main clip and every one-shot, and lifts a pause.
    void stop(AudioSourceId id);
    /// Holds the main clip and the one-shots where they are.
    void pause(AudioSourceId id);
    void unpause(AudioSourceId id);
    /// Plays `clip` once on top of whatever the source plays, with its
    /// settings and `volumeScale` (0..1). False for an unknown id or no clip.
    bool playOneShot(AudioSourceId id, AudioClipPtr clip, float volumeScale = 1.0f);
    /// A spatial source at `position` that plays `clip` once and frees
    /// itself when done (its id then stops matching).
    AudioSourceId playAtPoint(AudioClipPtr clip, const glm::vec3& position, float volume = 1.0f);

    /// True while the main clip or a one-shot sounds (a paused source is not playing).
    bool isPlaying(AudioSourceId id) const;
    /// True while the main clip plays (ignores one-shots).
    bool isMainPlaying(AudioSourceId id) const;
    bool isPaused(AudioSourceId id) const;
    int oneShotCount(AudioSourceId id) const;
    /// Playback position of the main clip in clip seconds (at pitch 1).
    double time(AudioSourceId id) const;
    /// Moves the main clip to `seconds`, clamped into the clip.
    bool setTime(AudioSourceId id, double seconds);

    void setListener(const ListenerPose& listener) { listener_ = listener; }
    const ListenerPose& listener() const { return listener_; }
    /// Scales everything, 0..1 (clamped).
    void setMasterVolume(float volume);
    float masterVolume() const { return master_; }

    /// Mixes `frames` interleaved stereo frames into `out` (overwritten) and
    /// moves every voice on. With `out` null nothing is mixed but play
    /// state moves on exactly the same way (headless).
    void render(float* out, int frames);

    int outputRate() const { return outputRate_; }
    /// Sources that exist, and voices that sound right now.
    int sourceCount() const;
    int voiceCount() const;
    /// Largest absolute output sample since the last call, then reset.
    float takePeak();
    /// Frames rendered since creation.
    std::uint64_t framesRendered() const { return framesRendered_; }

  private:
    struct Voice {
        AudioClipPtr clip;
        double position = 0.0;  ///< in clip samples
        float volumeScale = 1.0f;
        StereoGains gains;  ///< gains reached at the end of the last block
        bool fresh = true;  ///< no gains yet: start at the target instead of ramping
        std::uint64_t serial = 0;
    };
    struct Source {
        std::uint32_t generation = 1;
        bool alive = false;
        bool autoRelease = false;
        AudioSourceSettings settings;
        AudioClipPtr clip;
        bool playing = false;
        bool paused = false;
        double startTime = 0.0;
        Voice main;
        std::vector<Voice> oneShots;
    };

    Source* find(AudioSourceId id);
    const Source* find(AudioSourceId id) const;
    /// Renders (or, with out null, only advances) one voice; false once it ends.
    bool renderVoice(Voice& voice, double step, bool loop, StereoGains target, float* out, int frames);
    void stealOldestOneShot();
    int oneShotTotal() const;

    int outputRate_;
    int maxOneShots_;
    std::vector<Source> sources_;
    std::vector<std::uint32_t> freeSlots_;
    ListenerPose listener_;
    float master_ = 1.0f;
    float renderedMaster_ = 1.0f;
    float peak_ = 0.0f;
    std::uint64_t framesRendered_ = 0;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace ws
