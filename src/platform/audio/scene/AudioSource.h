#pragma once

#include <string>

#include "platform/audio/AudioSourceId.h"
#include "platform/audio/AudioSourceSettings.h"
#include "platform/core/Component.h"

namespace ws {

class AudioSystem;

/// A sound emitter on a scene object: one main clip (play, stop, pause, loop, playback
/// time) plus any number of overlapping one-shots, heard through the world's AudioSystem.
///
/// The public fields may be changed at any time; the system applies them, together with
/// the object's world position, once per frame and whenever play() is called. Clips are
/// named from the system's sound library (the clips the game's set-up handed it).
///
/// Unless `ignoreTimeScale` is set, the heard pitch follows the global time scale:
/// pitch × time scale (never below the system's floor), so slow motion deepens and
/// slows the sound, and a time scale of 0 holds it where it is. UI sounds and music set
/// the flag and play on at their own pitch.
///
/// Disabling the component (or hiding its object) stops it; enabling it again plays the
/// clip when `playOnAwake` is set. Without an AudioSystem in the world the source is
/// silent and reports nothing playing.
class AudioSource : public Component {
    WS_COMPONENT(AudioSource)
  public:
    /// Name of the main clip in the library; empty for none.
    std::string clip;
    float volume = 1.f;         ///< 0..1
    float pitch = 1.f;          ///< playback speed factor before the time scale, 0..4
    bool loop = false;          ///< the main clip starts over at its end
    bool playOnAwake = true;    ///< play the main clip when the component first starts and whenever it comes on again
    bool mute = false;          ///< keeps playing, heard at volume 0
    bool spatial = false;       ///< 3D: fades with distance and pans from the listener
    float minDistance = 1.f;    ///< metres of full volume (spatial)
    float maxDistance = 500.f;  ///< metres from which it is silent (spatial)
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    bool ignoreTimeScale = false;  ///< play at `pitch` whatever the time scale (UI, music)

    /// Starts the main clip from the start (lifts a pause). Logs and does nothing when
    /// the clip name is unknown.
    void play();
    /// Stops the main clip and every one-shot.
    void stop();
    /// Holds the main clip and the one-shots where they are; unPause goes on.
    void pause();
    void unPause();
    /// Plays `clipName` once on top of whatever plays, with this source's settings
    /// scaled by `volumeScale` (0..1). Unknown names log and do nothing.
    void playOneShot(const std::string& clipName, float volumeScale = 1.f);
    /// True while the main clip or a one-shot sounds. A source held by a time scale of 0
    /// still counts as playing; one paused by pause() does not.
    bool isPlaying() const;
    /// Playback position of the main clip, in clip seconds.
    double time() const;
    void setTime(double seconds);

    /// The engine's id of this source (empty until it first plays or without a system).
    AudioSourceId sourceId() const { return handle_.id; }

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class AudioSystem;
    /// The engine source; a template copy starts without one.
    struct Handle {
        AudioSourceId id;
        std::string appliedClip;  ///< the clip name the engine holds
        bool userPaused = false;  ///< pause() was called
        bool timePaused = false;  ///< held by a time scale of 0
        bool playingWhenHeld = false;
        Handle() = default;
        Handle(const Handle&) {}
        Handle& operator=(const Handle&) { return *this; }
    };
    AudioSystem* system() const;
    /// Creates the engine source if needed; false without a system.
    bool ensure();
    Handle handle_;
};

}  // namespace ws
