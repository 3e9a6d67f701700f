#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/anim/KeyCurve.h"
#include "platform/anim/RootMotion.h"
#include "platform/anim/WrapMode.h"

namespace ws {

/// How fast a clip carries the whole animal: keys of velocity (metres per second in the
/// animal's frame) and turn rate (degrees per second), blended linearly between keys.
/// The motion over a stretch of play time follows the clip's wrap mode: a loop keeps adding
/// a cycle's worth, a clip that has ended adds nothing, and playing backwards undoes motion.
class RootMotionTrack {
  public:
    /// Adds a key `time` seconds into the clip.
    void addKey(float time, const glm::vec3& velocity, float yawDegreesPerSecond);
    bool empty() const { return curve_.empty(); }
    /// Called by the clip whenever its length or wrap mode changes (a looping clip's keys
    /// blend from the last round to the first).
    void configure(float length, WrapMode mode);

    /// Velocity (xyz) and turn rate (w) at `time` seconds into the clip.
    glm::vec4 rateAt(float time) const;
    /// Motion between two play times (seconds since the clip started, unwrapped) when the
    /// clip wraps by `mode`.
    RootMotion between(float from, float to, WrapMode mode) const;

  private:
    /// Motion from the start of the clip to `localTime` in [0, length].
    RootMotion fromStart(float localTime) const;
    /// Motion from local time a to local time b (a <= b) inside one cycle.
    RootMotion inside(float a, float b) const;
    void rebuild();

    KeyCurve<glm::vec4> curve_;
    float length_ = 0.f;
    std::vector<RootMotion> table_;  // motion from the start at evenly spaced local times
};

}  // namespace ws
