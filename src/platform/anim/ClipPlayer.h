#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipBinding.h"
#include "platform/anim/FiredEvent.h"
#include "platform/anim/Pose.h"
#include "platform/anim/PoseAccumulator.h"
#include "platform/anim/RootMotion.h"

namespace ws {

/// Plays named clips on one model and blends them into a pose: play, cross-fade, queue,
/// stop, per-clip speed and time. This is the animation player of the rifles and of the
/// free-roaming animals; the scene layer wraps it in a component and hands it the frame
/// time. Unknown clip names are logged and ignored.
///
/// Blending: each playing clip has a weight that fades towards its target at a fixed rate
/// (1 / fade time per second), so asking for the same cross-fade every frame is harmless.
/// Where the weights of the clips moving a part add up to more than 1 they are scaled down;
/// where they add up to less, the rest of the weight keeps the part at rest.
class ClipPlayer {
  public:
    /// The fade time used where the game asks for "the standard cross-fade".
    static constexpr float kDefaultFade = 0.3f;

    /// Adds `clip` under `name` (its own name when empty), replacing a clip of that name.
    /// The first clip added becomes the current clip. A null clip is logged and ignored.
    void addClip(ClipPtr clip, std::string_view name = {});
    bool hasClip(std::string_view name) const { return find(name) >= 0; }
    size_t clipCount() const { return states_.size(); }
    /// The clip of `name`, or null.
    const AnimationClip* clip(std::string_view name) const;

    /// The current clip: what play() without a name plays. Empty until a clip is added.
    const std::string& currentClip() const { return current_; }
    bool setCurrentClip(std::string_view name);

    /// Plays the current clip (see play(name)).
    bool play();
    /// Plays `name` at full weight at once and stops every other clip. A clip that is
    /// already playing keeps its time; a stopped one plays from its time (0 after a stop).
    /// Cancels queued requests. False (logged) for an unknown name.
    bool play(std::string_view name);
    /// Fades `name` in to full weight over `fadeSeconds` and every other playing clip out,
    /// stopping each once faded. 0 s is play(). Cancels queued requests.
    bool crossFade(std::string_view name, float fadeSeconds = kDefaultFade);
    /// Fades `name` towards `targetWeight` over `fadeSeconds`, leaving other clips alone.
    bool blend(std::string_view name, float targetWeight = 1.f, float fadeSeconds = kDefaultFade);
    /// Plays `name` once every playing clip has stopped (at once when none plays), starting
    /// exactly where the finished clip ran out. A looping or clamped clip never finishes,
    /// so a request queued behind one waits until it is stopped.
    bool playQueued(std::string_view name);
    /// Like playQueued, but cross-fades in over the last `fadeSeconds` of what plays.
    bool crossFadeQueued(std::string_view name, float fadeSeconds = kDefaultFade);

    /// Stops every clip, rewinds them and drops queued requests.
    void stop();
    /// Stops and rewinds `name`.
    void stop(std::string_view name);

    /// True while any clip plays (fading out counts as playing).
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

    /// Playback speed of `name` (1 by default; 0.5 plays at half speed).
    void setSpeed(std::string_view name, float speed);
    float speed(std::string_view name) const;
    /// Seconds played; for repeating clips it keeps growing past the length.
    float time(std::string_view name) const;
    void setTime(std::string_view name, float seconds);
    /// Time over length: 0 at the start, 1 at the end; repeating clips go on past 1.
    float normalizedTime(std::string_view name) const;
    void setNormalizedTime(std::string_view name, float normalized);
    /// Length of the clip in seconds (0 for an unknown name).
    float length(std::string_view name) const;
    /// Current blend weight of `name`.
    float weight(std::string_view name) const;
    /// Wrap mode of `name` in this player (starts as the clip's own).
    void setWrapMode(std::string_view name, WrapMode mode);
    WrapMode wrapMode(std::string_view name) const;

    /// Keep animating while the model is off screen (false by default: an unseen model's
    /// clips hold still, which keeps unseen animals cheap).
    void setAlwaysAnimate(bool always) { alwaysAnimate_ = always; }
    bool alwaysAnimate() const { return alwaysAnimate_; }

    /// Advances every playing clip by `dt` seconds and returns the blended pose. When the
    /// model is not `visible` and alwaysAnimate() is off, nothing advances.
    const Pose& update(float dt, bool visible = true);
    /// The pose of the last update (every part at rest before the first).
    const Pose& pose() const { return pose_; }
    /// The root motion of the last update, blended by clip weight.
    const RootMotion& rootMotion() const { return root_; }
    /// Events passed during the last update.
    const std::vector<FiredEvent>& firedEvents() const { return fired_; }

  private:
    struct ClipState {
        std::string name;
        ClipPtr clip;
        ClipBinding binding;
        WrapMode wrap = WrapMode::Once;
        float speed = 1.f;
        float time = 0.f;
        float weight = 0.f;
        float targetWeight = 0.f;
        float fadeRate = 0.f;  // weight per second; 0 jumps at once
        bool playing = false;
        bool fresh = false;  // started since the last update: an event at its start time fires
    };
    struct QueuedRequest {
        int state;
        float fadeSeconds;  // 0 plays at once when the others end
    };

    int find(std::string_view name) const;
    int lookup(std::string_view name, const char* what) const;
    void startState(ClipState& s);
    void stopState(ClipState& s);
    void fadeState(ClipState& s, float target, float fadeSeconds);
    void crossFadeIndex(int index, float fadeSeconds);
    bool othersEndWithin(int except, float seconds) const;
    void startDueCrossFades();
    void startDuePlays(float leftover);
    void evaluate();

    std::vector<ClipState> states_;
    std::vector<QueuedRequest> queue_;
    std::string current_;
    bool alwaysAnimate_ = false;
    Pose pose_;
    PoseAccumulator sum_;
    RootMotion root_;
    std::vector<FiredEvent> fired_;
    std::vector<const ClipEvent*> eventScratch_;
};

}  // namespace ws
