/*
 * Advances a set of named clips by frame time and blends the playing ones into one pose, along
 * with root motion and fired events. Calls such as play, crossFade and blend only change clip
 * states or the queue. update() then starts due cross-fades, moves times and weights, stops
 * finished clips, starts a due queued clip and samples the pose last. Queue entries are indices
 * into states_, which stay valid because states are replaced in place and not erased.
 */
#include "platform/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/LogSink.h"

namespace ws {
namespace {
constexpr float kNever = std::numeric_limits<float>::infinity();

/// Seconds until a clip that plays once reaches its end (never for the others).
float secondsLeft(float time, float speed, float length, WrapMode wrap) {
    if (wrap != WrapMode::Once || speed == 0.f) return kNever;
    // Converts clip time to real time: at 1.5 of 2 with speed 0.5, 0.5 / 0.5 leaves 1 s; backwards
    // from 0.6 at speed -2, 0.6 / 2 leaves 0.3 s.
    return speed > 0.f ? (length - time) / speed : time / -speed;
}
}  // namespace

int ClipPlayer::find(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int ClipPlayer::lookup(std::string_view name, const char* what) const {
    const int i = find(name);
    if (i < 0) log("Clip player: ", what, ": no clip named '", name, "'");
    return i;
}

void ClipPlayer::addClip(ClipPtr clip, std::string_view name) {
    if (!clip) {
        log("Clip player: addClip given no clip for '", name, "'");
        return;
    }
    // Copied into an owned string first, since `name` may view text inside the state that is reset
    // below.
    const std::string key(name.empty() ? std::string_view(clip->name()) : name);
    int i = find(key);
    if (i < 0) {
        states_.emplace_back();
        i = static_cast<int>(states_.size()) - 1;
    }
    ClipState& s = states_[static_cast<size_t>(i)];
    // A replaced clip keeps its index but loses its speed, time and weight, and is left stopped.
    s = ClipState{};
    s.name = key;
    s.wrap = clip->wrapMode();
    s.binding = ClipBinding(*clip, pose_);
    s.clip = std::move(clip);
    if (current_.empty()) current_ = key;
}

const AnimationClip* ClipPlayer::clip(std::string_view name) const {
    const int i = find(name);
    return i < 0 ? nullptr : states_[static_cast<size_t>(i)].clip.get();
}

bool ClipPlayer::setCurrentClip(std::string_view name) {
    if (lookup(name, "setCurrentClip") < 0) return false;
    current_ = std::string(name);
    return true;
}

// Leaves time alone, so a stopped clip placed by setTime starts from there. A clip already playing
// keeps its weight, which lets a repeated fade carry on instead of dropping back to 0.
void ClipPlayer::startState(ClipState& s) {
    if (s.playing) return;
    s.playing = true;
    s.fresh = true;
    s.weight = 0.f;
}

void ClipPlayer::stopState(ClipState& s) {
    s.playing = false;
    s.fresh = false;
    s.weight = s.targetWeight = s.fadeRate = 0.f;
    s.time = 0.f;
}

// The rate is that of a full 0 to 1 change, so a partial one ends sooner: from weight 0.5 to 1
// with a 0.3 s fade, 3.33 per second takes 0.15 s.
void ClipPlayer::fadeState(ClipState& s, float target, float fadeSeconds) {
    startState(s);
    s.targetWeight = target;
    s.fadeRate = fadeSeconds > 0.f ? 1.f / fadeSeconds : 0.f;
}

bool ClipPlayer::play() {
    return current_.empty() ? false : play(current_);
}

bool ClipPlayer::play(std::string_view name) {
    const int i = lookup(name, "play");
    if (i < 0) return false;
    queue_.clear();
    for (size_t k = 0; k < states_.size(); ++k)
        if (static_cast<int>(k) != i) stopState(states_[k]);
    ClipState& s = states_[static_cast<size_t>(i)];
    startState(s);
    // Has to follow startState, which puts a newly started clip at weight 0.
    s.weight = s.targetWeight = 1.f;
    s.fadeRate = 0.f;
    return true;
}

void ClipPlayer::crossFadeIndex(int index, float fadeSeconds) {
    for (size_t k = 0; k < states_.size(); ++k) {
        ClipState& s = states_[k];
        if (static_cast<int>(k) == index)
            fadeState(s, 1.f, fadeSeconds);
        else if (s.playing)
            fadeState(s, 0.f, fadeSeconds);
    }
}

bool ClipPlayer::crossFade(std::string_view name, float fadeSeconds) {
    if (fadeSeconds <= 0.f) return play(name);
    const int i = lookup(name, "crossFade");
    if (i < 0) return false;
    queue_.clear();
    crossFadeIndex(i, fadeSeconds);
    return true;
}

bool ClipPlayer::blend(std::string_view name, float targetWeight, float fadeSeconds) {
    const int i = lookup(name, "blend");
    if (i < 0) return false;
    ClipState& s = states_[static_cast<size_t>(i)];
    fadeState(s, std::max(0.f, targetWeight), fadeSeconds);
    // Set here because update() applies the weight to root motion before it steps it, so the jump
    // would come one frame late there.
    if (fadeSeconds <= 0.f) s.weight = s.targetWeight;
    return true;
}

bool ClipPlayer::playQueued(std::string_view name) {
    const int i = lookup(name, "playQueued");
    if (i < 0) return false;
    queue_.push_back({i, 0.f});
    if (!isPlaying()) startDuePlays(0.f);
    return true;
}

bool ClipPlayer::crossFadeQueued(std::string_view name, float fadeSeconds) {
    const int i = lookup(name, "crossFadeQueued");
    if (i < 0) return false;
    queue_.push_back({i, std::max(0.f, fadeSeconds)});
    // With nothing to fade from, startDuePlays ignores the fade time and starts the clip at full
    // weight.
    if (!isPlaying()) startDuePlays(0.f);
    return true;
}

void ClipPlayer::stop() {
    queue_.clear();
    for (ClipState& s : states_) stopState(s);
}

void ClipPlayer::stop(std::string_view name) {
    const int i = lookup(name, "stop");
    if (i >= 0) stopState(states_[static_cast<size_t>(i)]);
}

bool ClipPlayer::isPlaying() const {
    for (const ClipState& s : states_)
        if (s.playing) return true;
    return false;
}

bool ClipPlayer::isPlaying(std::string_view name) const {
    const int i = find(name);
    return i >= 0 && states_[static_cast<size_t>(i)].playing;
}

void ClipPlayer::setSpeed(std::string_view name, float speed) {
    const int i = lookup(name, "setSpeed");
    if (i >= 0) states_[static_cast<size_t>(i)].speed = speed;
}

float ClipPlayer::speed(std::string_view name) const {
    const int i = find(name);
    return i < 0 ? 0.f : states_[static_cast<size_t>(i)].speed;
}

float ClipPlayer::time(std::string_view name) const {
    const int i = find(name);
    return i < 0 ? 0.f : states_[static_cast<size_t>(i)].time;
}

void ClipPlayer::setTime(std::string_view name, float seconds) {
    const int i = lookup(name, "setTime");
    if (i >= 0) states_[static_cast<size_t>(i)].time = seconds;
}

// The clip pointer needs no null check: states are made only by addClip, which turns null away.
float ClipPlayer::normalizedTime(std::string_view name) const {
    const int i = find(name);
    if (i < 0) return 0.f;
    const ClipState& s = states_[static_cast<size_t>(i)];
    return s.clip->length() > 0.f ? s.time / s.clip->length() : 0.f;
}

void ClipPlayer::setNormalizedTime(std::string_view name, float normalized) {
    const int i = lookup(name, "setNormalizedTime");
    if (i < 0) return;
    ClipState& s = states_[static_cast<size_t>(i)];
    s.time = normalized * s.clip->length();
}

float ClipPlayer::length(std::string_view name) const {
    const int i = find(name);
    return i < 0 ? 0.f : states_[static_cast<size_t>(i)].clip->length();
}

float ClipPlayer::weight(std::string_view name) const {
    const int i = find(name);
    return i < 0 ? 0.f : states_[static_cast<size_t>(i)].weight;
}

void ClipPlayer::setWrapMode(std::string_view name, WrapMode mode) {
    const int i = lookup(name, "setWrapMode");
    if (i >= 0) states_[static_cast<size_t>(i)].wrap = mode;
}

WrapMode ClipPlayer::wrapMode(std::string_view name) const {
    const int i = find(name);
    return i < 0 ? WrapMode::Once : states_[static_cast<size_t>(i)].wrap;
}

// Clips already fading out do not count. A looping or paused clip has infinite time left and so
// holds the queue back; with no other clip playing the answer is true.
bool ClipPlayer::othersEndWithin(int except, float seconds) const {
    for (size_t k = 0; k < states_.size(); ++k) {
        const ClipState& s = states_[k];
        if (!s.playing || static_cast<int>(k) == except || s.targetWeight <= 0.f) continue;
        if (secondsLeft(s.time, s.speed, s.clip->length(), s.wrap) > seconds) return false;
    }
    return true;
}

void ClipPlayer::startDueCrossFades() {
    // A queued cross-fade begins once everything else is within its fade of the end.
    while (!queue_.empty() && queue_.front().fadeSeconds > 0.f) {
        // Copied because the erase below destroys the front entry. On the next pass the clip just
        // started counts among the others, so a following request waits for its end too.
        const QueuedRequest q = queue_.front();
        if (!othersEndWithin(q.state, q.fadeSeconds)) return;
        queue_.erase(queue_.begin());
        crossFadeIndex(q.state, q.fadeSeconds);
    }
}

// Takes one request, and only when nothing plays. The leftover is real time, so it is scaled by
// speed: 0.05 s at speed 2 starts the clip at 0.1, replacing any time set earlier.
void ClipPlayer::startDuePlays(float leftover) {
    if (queue_.empty() || isPlaying()) return;
    const QueuedRequest q = queue_.front();
    queue_.erase(queue_.begin());
    ClipState& s = states_[static_cast<size_t>(q.state)];
    startState(s);
    s.time = leftover * s.speed;
    s.weight = s.targetWeight = 1.f;
    s.fadeRate = 0.f;
}

const Pose& ClipPlayer::update(float dt, bool visible) {
    // Cleared before the visibility check, so a hidden model reports no motion or events instead
    // of repeating the last frame's.
    fired_.clear();
    root_ = RootMotion{};
    if (!visible && !alwaysAnimate_) return pose_;
    startDueCrossFades();

    float total = 0.f;
    for (const ClipState& s : states_)
        if (s.playing) total += s.weight;
    // Two clips at weight 0.75 sum to 1.5, so each gives 0.75 / 1.5 = 0.5 of its root motion; sums
    // up to 1 are not scaled.
    const float rootScale = total > 1.f ? 1.f / total : 1.f;

    float leftover = 0.f;  // seconds of this frame left after a clip that played once ended
    for (ClipState& s : states_) {
        if (!s.playing) continue;
        const float from = s.time;
        const float length = s.clip->length();
        s.time += dt * s.speed;
        if (s.weight > 0.f)
            root_.append(s.clip->rootMotion().between(from, s.time, s.wrap).scaled(s.weight * rootScale));
        if (s.weight > 0.f || s.targetWeight > 0.f) {
            eventScratch_.clear();
            if (s.time >= from)
                s.clip->eventsBetween(from, s.time, s.fresh, s.wrap, eventScratch_);
            else
                s.clip->eventsBetween(s.time, from, s.fresh, s.wrap, eventScratch_);
            for (const ClipEvent* e : eventScratch_) fired_.push_back({s.name, e->name, 0});
        }
        s.fresh = false;
        if (s.weight != s.targetWeight) {
            // Root motion above used the weight from before this step; the pose uses the one
            // after. A 0.3 s fade at dt 0.03 moves 0.1 per update, and min and max stop it exactly
            // on the target.
            const float step = s.fadeRate > 0.f ? s.fadeRate * dt : 1.f;
            s.weight = s.weight < s.targetWeight ? std::min(s.targetWeight, s.weight + step)
                                                 : std::max(s.targetWeight, s.weight - step);
        }
        const bool ended =
            s.wrap == WrapMode::Once && ((s.speed > 0.f && s.time >= length) || (s.speed < 0.f && s.time <= 0.f));
        if (ended) {
            // Read before stopState rewinds the time. A 1 s clip that reaches 1.05 at speed 1 ran
            // over by 0.05 s; backwards, -0.05 / -1 gives the same. Capped at dt because setTime
            // may have put the clip well past its end.
            const float over = s.speed > 0.f ? (s.time - length) / s.speed : s.time / s.speed;
            leftover = std::max(leftover, std::min(over, dt));
            stopState(s);
        } else if (s.targetWeight <= 0.f && s.weight <= 0.f) {
            stopState(s);
        }
    }
    // Comes before evaluate() so the queued clip is already in this frame's pose and the model
    // does not drop to rest in between.
    startDuePlays(leftover);
    evaluate();
    return pose_;
}

// Time is wrapped only for sampling; the stored value runs on, so update() can hand unwrapped
// ranges to events and root motion. The pose returns to rest first, so nothing of the last frame
// remains in it.
void ClipPlayer::evaluate() {
    sum_.reset(pose_.size());
    for (const ClipState& s : states_)
        if (s.playing && s.weight > 0.f)
            s.binding.sampleInto(*s.clip, wrapClipTime(s.time, s.clip->length(), s.wrap), s.weight, sum_);
    pose_.resetToRest();
    sum_.mixInto(pose_, 1.f);
}

}  // namespace ws
