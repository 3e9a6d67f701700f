/*
 * Turns keyed velocity and turn rate into the motion between two play times. Each added key or new
 * configuration rebuilds a table of motion summed from the clip's start. between splits a stretch
 * of play time by wrap mode and reads that table instead of integrating again. Without keys or a
 * positive length the table stays empty and the motion is zero.
 */
#include "platform/anim/RootMotionTrack.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimMath.h"

namespace ws {
namespace {
constexpr int kTableSteps = 64;
constexpr int kSubSteps = 4;
constexpr int kMaxWholeCycles = 10000;

RootMotion inverse(const RootMotion& m) {
    RootMotion back;
    back.deltaYaw = -m.deltaYaw;
    // The way back starts in the frame reached after m, so the reversed move is turned by the
    // opposite yaw. Appending the result to m then cancels both move and turn.
    back.deltaPosition = back.deltaRotation() * -m.deltaPosition;
    return back;
}
}  // namespace

void RootMotionTrack::addKey(float time, const glm::vec3& velocity, float yawRate) {
    curve_.addKey(time, glm::vec4(velocity, yawRate));
    rebuild();
}

void RootMotionTrack::configure(float length, WrapMode mode) {
    length_ = length;
    curve_.setPeriod(mode == WrapMode::Loop ? length : 0.f);
    rebuild();
}

glm::vec4 RootMotionTrack::rateAt(float time) const {
    return curve_.sample(time, Interpolation::Linear);
}

void RootMotionTrack::rebuild() {
    table_.clear();
    if (curve_.empty() || length_ <= 0.f) return;
    table_.reserve(kTableSteps + 1);
    RootMotion sum;
    table_.push_back(sum);
    const float step = length_ / (kTableSteps * kSubSteps);
    for (int i = 0; i < kTableSteps; ++i) {
        for (int j = 0; j < kSubSteps; ++j) {
            const float mid = (static_cast<float>(i * kSubSteps + j) + 0.5f) * step;
            const glm::vec4 rate = rateAt(mid);
            // Move along the heading half way through the turn of this step, so arcs stay
            // accurate to second order.
            const float turn = rate.w * step;
            sum.append({anim::yawDegrees(0.5f * turn) * (glm::vec3(rate) * step), turn});
        }
        table_.push_back(sum);
    }
}

RootMotion RootMotionTrack::fromStart(float t) const {
    if (table_.empty()) return {};
    const float x = std::clamp(t / length_, 0.f, 1.f) * kTableSteps;
    // At t == length_ x is 64; the cap gives i = 63 and f = 1, so i + 1 stays inside the table.
    const int i = std::min(static_cast<int>(x), kTableSteps - 1);
    const float f = x - static_cast<float>(i);
    const RootMotion& a = table_[static_cast<size_t>(i)];
    const RootMotion& b = table_[static_cast<size_t>(i) + 1];
    return {a.deltaPosition + (b.deltaPosition - a.deltaPosition) * f, a.deltaYaw + (b.deltaYaw - a.deltaYaw) * f};
}

RootMotion RootMotionTrack::inside(float a, float b) const {
    const RootMotion start = fromStart(a);
    const RootMotion end = fromStart(b);
    // Goes back from a to the clip's start and then forward to b, which leaves the motion
    // expressed in the animal's frame at a.
    RootMotion rel = inverse(start);
    rel.append(end);
    return rel;
}

RootMotion RootMotionTrack::between(float from, float to, WrapMode mode) const {
    if (table_.empty() || from == to) return {};
    if (to < from) return inverse(between(to, from, mode));
    switch (mode) {
        case WrapMode::Once:
        case WrapMode::ClampForever:
            return inside(std::clamp(from, 0.f, length_), std::clamp(to, 0.f, length_));
        case WrapMode::PingPong: {
            // Folding both ends is enough because there-and-back travel cancels: with length 2,
            // going from 1 to 3 folds to 1 and 1 and gives no motion.
            const float a = wrapClipTime(from, length_, mode);
            const float b = wrapClipTime(to, length_, mode);
            return a <= b ? inside(a, b) : inverse(inside(b, a));
        }
        case WrapMode::Loop:
            break;
    }
    // With length 2, going from 1.5 to 5 gives cycles 0 and 2, a = 1.5 and b = 1: the tail 1.5 to
    // 2, one whole cycle, then 0 to 1.
    const float cycleFrom = std::floor(from / length_);
    const float cycleTo = std::floor(to / length_);
    const float a = from - cycleFrom * length_;
    const float b = to - cycleTo * length_;
    if (cycleFrom == cycleTo) return inside(a, b);
    RootMotion sum = inside(a, length_);
    const RootMotion whole = table_.back();
    // The cap is applied while still in float, so the cast to int stays in range and the loop
    // below is bounded.
    const int cycles = static_cast<int>(std::min(cycleTo - cycleFrom - 1.f, static_cast<float>(kMaxWholeCycles)));
    for (int i = 0; i < cycles; ++i) sum.append(whole);
    sum.append(fromStart(b));
    return sum;
}

}  // namespace ws
