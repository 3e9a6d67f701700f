#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/scene/AudioSystemOptions.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/System.h"

namespace ws {

class AudioSource;
class AudioListener;

/// The world's audio service: owns the AudioEngine and the sound library, and keeps the
/// scene's AudioSource and AudioListener components in step with the engine.
///
/// Each frame: at the start, the headless engine's clock moves on by the frame's real
/// time (with a device the card keeps time); after the after-frame hooks, the listener
/// and every source move to their objects' world poses and take their fields, with the
/// pitch of each source that follows the time scale set to pitch × time scale (at least
/// the pitch floor) and held while the time scale is 0.
///
/// Add it to the world before the scene that uses it opens, with the game's clips; reach
/// it from game code with AudioSystem::get().
class AudioSystem : public System {
  public:
    /// Lowest heard pitch that slow motion brings a time-following source down to.
    static constexpr float kDefaultPitchFloor = 0.25f;

    /// Starts with the clips of `sounds` (the game's set-up hands over its own).
    explicit AudioSystem(AudioSystemOptions options = {}, SoundLibrary sounds = {});
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The current world's audio service, or nullptr.
    static AudioSystem* get();

    AudioEngine& engine() { return engine_; }
    const AudioEngine& engine() const { return engine_; }
    /// Clips by name; add clips of your own here.
    SoundLibrary& library() { return library_; }
    /// The named clip, or an empty handle (logged once per name).
    AudioClipPtr clip(const std::string& name);
    bool hasDevice() const { return engine_.hasDevice(); }

    /// Scales everything heard, 0..1.
    void setMasterVolume(float volume) { engine_.setMasterVolume(volume); }
    float masterVolume() const { return engine_.masterVolume(); }

    /// Lowest pitch the time scale brings a source to (a source whose own pitch is lower
    /// keeps its own). Default kDefaultPitchFloor.
    void setPitchFloor(float pitch);
    float pitchFloor() const { return pitchFloor_; }
    /// The pitch heard for a source of `pitch` at the current time scale (0 while held).
    float heardPitch(float pitch, bool ignoreTimeScale) const;

    /// Plays `clipName` once at `position` from a source of its own that frees itself
    /// when done; its pitch follows the time scale. Empty id for an unknown clip.
    AudioSourceId playClipAtPoint(const std::string& clipName, const Vec3& position, float volume = 1.f);

    // --- frame ---------------------------------------------------------------------
    SystemSlot slot() const override { return SystemSlot::Audio; }
    void beginFrame(World& world) override;
    void present(World& world) override;
    void sceneClosing(World& world, Scene& scene) override;

    // --- for the components ------------------------------------------------------------
    /// Gives `source` an engine source (once) and remembers it.
    bool attach(AudioSource& source);
    /// Frees the engine source of `source`.
    void detach(AudioSource& source);
    /// Pushes the component's fields, pose, clip and time-scale hold to the engine now.
    void apply(AudioSource& source);
    /// `listener` came on (used from now on) or went off (forgotten).
    void listenerOn(AudioListener& listener);
    void listenerOff(AudioListener& listener);

  private:
    struct Entry {
        Ref<AudioSource> component;
        AudioSourceId id;
    };
    float timeScale() const;
    void applyListener();
    void applyPointSources();

    AudioEngine engine_;
    SoundLibrary library_;
    std::vector<Entry> sources_;
    std::vector<Ref<AudioListener>> listeners_;
    std::vector<AudioSourceId> pointSources_;
    std::unordered_set<std::string> warned_;
    float pitchFloor_ = kDefaultPitchFloor;
};

}  // namespace ws
