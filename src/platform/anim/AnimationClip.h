#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/ClipTrack.h"
#include "platform/anim/Pose.h"
#include "platform/anim/RootMotionTrack.h"
#include "platform/anim/WrapMode.h"

namespace ws {

/// A named moment inside a clip (a footfall, the instant a strike lands) that players
/// report when their play time passes it.
struct ClipEvent {
    float time = 0.f;  ///< seconds into the clip
    std::string name;
};

/// A named animation: a length, a wrap mode, one track of keys per moved part, an optional
/// root motion (how the clip carries the whole animal) and optional events. Clips are
/// content: build one, then share it read-only (ClipPtr) between every player that uses it.
class AnimationClip {
  public:
    AnimationClip(std::string name, float lengthSeconds, WrapMode wrap = WrapMode::Once);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    void setLength(float seconds);
    WrapMode wrapMode() const { return wrap_; }
    void setWrapMode(WrapMode wrap);

    /// The track of `part`, added when missing. The reference lives until the next track
    /// is added.
    ClipTrack& track(std::string_view part);
    /// Index of the track of `part`, or -1.
    int findTrack(std::string_view part) const;
    const std::vector<ClipTrack>& tracks() const { return tracks_; }

    /// Keys `time` seconds into the clip for `part` (added when missing).
    void addPositionKey(std::string_view part, float time, const glm::vec3& offset);
    void addRotationKey(std::string_view part, float time, const glm::quat& rotation);
    /// Rotation key from Euler degrees (pitch x, yaw y, roll z).
    void addEulerKey(std::string_view part, float time, const glm::vec3& degrees);
    void addScaleKey(std::string_view part, float time, const glm::vec3& scale);
    void setInterpolation(std::string_view part, Interpolation interpolation);

    /// Constant root motion for the whole clip: velocity in m/s in the animal's frame and
    /// turn rate in degrees per second.
    void setRootMotion(const glm::vec3& velocity, float yawDegreesPerSecond = 0.f);
    /// Root motion that changes over the clip (keys blend linearly).
    void addRootMotionKey(float time, const glm::vec3& velocity, float yawDegreesPerSecond = 0.f);
    bool hasRootMotion() const { return !root_.empty(); }
    const RootMotionTrack& rootMotion() const { return root_; }
    /// Root motion between two play times (unwrapped seconds) by the clip's own wrap mode.
    RootMotion rootMotionBetween(float from, float to) const { return root_.between(from, to, wrap_); }

    void addEvent(float time, std::string name);
    const std::vector<ClipEvent>& events() const { return events_; }
    /// Appends the events passed when play time goes from `from` to `to` (unwrapped seconds,
    /// from <= to) under `mode`; `includeFrom` also counts an event exactly at `from`.
    void eventsBetween(float from, float to, bool includeFrom, WrapMode mode, std::vector<const ClipEvent*>& out) const;

    /// Time inside the clip for a play time, by the clip's own wrap mode.
    float localTime(float playTime) const { return wrapClipTime(playTime, length_, wrap_); }
    /// Offset of track `track` at `localTime` seconds into the clip.
    void sampleTrack(size_t track, float localTime, PartTransform& out) const;
    /// Every track at `playTime` (wrapped by the clip's mode) as a new pose; for tools and
    /// tests, the players sample without allocating.
    Pose sample(float playTime) const;

  private:
    void configureTracks();

    std::string name_;
    float length_;
    WrapMode wrap_;
    std::vector<ClipTrack> tracks_;
    RootMotionTrack root_;
    std::vector<ClipEvent> events_;
};

/// Clips are shared read-only between players.
using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace ws
