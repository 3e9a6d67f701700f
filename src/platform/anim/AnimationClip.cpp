/*
 * Holds a clip's part tracks, root motion and timed events, and answers what the pose is at a play
 * time and which events a time span passes. Key setters find or create the track for a part by
 * name. Changes of length or wrap mode go through configureTracks, which keeps the tracks and the
 * root motion in step with the clip.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimMath.h"
#include "platform/base/LogSink.h"

namespace ws {
namespace {
// Limits what one long time step can report: later occurrences of the same event within the span
// are dropped.
constexpr int kMaxEventRepeats = 8;

/// Pushes each occurrence of an event repeating every `period` from `offset` on.
void repeats(const ClipEvent& e, float offset, float period, float from, float to, bool includeFrom,
             std::vector<const ClipEvent*>& out) {
    // k numbers the first occurrence at or after from. With offset 0.2, period 1 and a span from
    // 1.0 to 2.5, k starts at 1 and the event is reported for 1.2 and 2.2. If an occurrence falls
    // exactly on from, the next line skips it unless includeFrom is set.
    float k = std::ceil((from - offset) / period);
    if (!includeFrom && offset + k * period <= from) k += 1.f;
    for (int n = 0; n < kMaxEventRepeats && offset + k * period <= to; ++n, k += 1.f) out.push_back(&e);
}
}  // namespace

AnimationClip::AnimationClip(std::string name, float lengthSeconds, WrapMode wrap)
    : name_(std::move(name)), length_(lengthSeconds), wrap_(wrap) {
    if (length_ < 0.f) {
        log("Animation clip '", name_, "' has a negative length; using 0");
        length_ = 0.f;
    }
    configureTracks();
}

void AnimationClip::setLength(float seconds) {
    length_ = std::max(0.f, seconds);
    configureTracks();
}

void AnimationClip::setWrapMode(WrapMode wrap) {
    wrap_ = wrap;
    configureTracks();
}

void AnimationClip::configureTracks() {
    // Only Loop gives the tracks a period; the other modes, ping-pong included, pass 0. track must
    // create new tracks by the same rule.
    const float period = wrap_ == WrapMode::Loop ? length_ : 0.f;
    for (ClipTrack& t : tracks_) t.setPeriod(period);
    root_.configure(length_, wrap_);
}

ClipTrack& AnimationClip::track(std::string_view part) {
    const int i = findTrack(part);
    if (i >= 0) return tracks_[static_cast<size_t>(i)];
    tracks_.emplace_back(std::string(part), wrap_ == WrapMode::Loop ? length_ : 0.f);
    return tracks_.back();
}

int AnimationClip::findTrack(std::string_view part) const {
    for (size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i].part() == part) return static_cast<int>(i);
    return -1;
}

void AnimationClip::addPositionKey(std::string_view part, float time, const glm::vec3& offset) {
    track(part).addPosition(time, offset);
}

void AnimationClip::addRotationKey(std::string_view part, float time, const glm::quat& rotation) {
    track(part).addRotation(time, rotation);
}

void AnimationClip::addEulerKey(std::string_view part, float time, const glm::vec3& degrees) {
    track(part).addRotation(time, anim::eulerDegrees(degrees));
}

void AnimationClip::addScaleKey(std::string_view part, float time, const glm::vec3& scale) {
    track(part).addScale(time, scale);
}

void AnimationClip::setInterpolation(std::string_view part, Interpolation interpolation) {
    track(part).setInterpolation(interpolation);
}

// Replaces all earlier root keys with one constant velocity. The fresh track knows neither length
// nor wrap mode, so it is configured again.
void AnimationClip::setRootMotion(const glm::vec3& velocity, float yawDegreesPerSecond) {
    root_ = RootMotionTrack{};
    root_.addKey(0.f, velocity, yawDegreesPerSecond);
    root_.configure(length_, wrap_);
}

void AnimationClip::addRootMotionKey(float time, const glm::vec3& velocity, float yawDegreesPerSecond) {
    root_.addKey(time, velocity, yawDegreesPerSecond);
}

void AnimationClip::addEvent(float time, std::string name) {
    // Clamped to the length at this moment, so set the length before adding events: in a 2 s clip,
    // an event at 2.5 lands on 2.
    ClipEvent e{std::clamp(time, 0.f, length_), std::move(name)};
    // Keeps the list sorted by time; upper_bound puts an event after those with the same time, so
    // ties stay in the order added.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const ClipEvent& other) { return t < other.time; });
    events_.insert(at, std::move(e));
}

// The span excludes from and includes to, so back-to-back spans do not report an event on their
// shared edge twice; includeFrom is for the first span. Results are appended to out as pointers
// into the clip's own events. In repeating modes they are grouped by event, not sorted by time.
void AnimationClip::eventsBetween(float from, float to, bool includeFrom, WrapMode mode,
                                  std::vector<const ClipEvent*>& out) const {
    if (events_.empty() || to < from) return;
    for (const ClipEvent& e : events_) {
        // A clip of zero length takes this path in every mode, since repeats would divide by a
        // zero period.
        if (length_ <= 0.f || !wrapRepeats(mode)) {
            if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) out.push_back(&e);
        } else if (mode == WrapMode::Loop) {
            repeats(e, e.time, length_, from, to, includeFrom, out);
        } else {
            // Ping-pong passes each event going forwards and again coming back.
            repeats(e, e.time, 2.f * length_, from, to, includeFrom, out);
            // The two turning points are met once per round trip, so events there are not
            // mirrored. With length 2, an event at 0.5 occurs at 0.5, 3.5, 4.5 and 7.5.
            if (e.time > 0.f && e.time < length_)
                repeats(e, 2.f * length_ - e.time, 2.f * length_, from, to, includeFrom, out);
        }
    }
}

void AnimationClip::sampleTrack(size_t track, float localTime, PartTransform& out) const {
    tracks_[track].sample(localTime, out);
}

Pose AnimationClip::sample(float playTime) const {
    Pose pose;
    // Play time is mapped into the clip once, so every track is sampled at the same moment.
    const float t = localTime(playTime);
    PartTransform value;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        tracks_[i].sample(t, value);
        pose.set(tracks_[i].part(), value);
    }
    return pose;
}

}  // namespace ws
