#pragma once
// Small clips whose poses are easy to predict, and a capture of the animation log.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "support/LogCapture.h"

namespace ws::test {

/// Part "p" held at x = `x` for the whole clip.
inline std::shared_ptr<AnimationClip> holdClip(const std::string& name, float x, float length = 1.f,
                                               WrapMode wrap = WrapMode::Loop) {
    auto c = std::make_shared<AnimationClip>(name, length, wrap);
    c->addPositionKey("p", 0.f, {x, 0.f, 0.f});
    return c;
}

/// Part "p" moving linearly from x = 0 at the start to x = length at the end (x reads the
/// clip-local time).
inline std::shared_ptr<AnimationClip> rampClip(const std::string& name, float length = 1.f,
                                               WrapMode wrap = WrapMode::Loop) {
    auto c = std::make_shared<AnimationClip>(name, length, wrap);
    c->addPositionKey("p", 0.f, {0.f, 0.f, 0.f});
    c->addPositionKey("p", length, {length, 0.f, 0.f});
    return c;
}

/// X offset of part `part` in `pose` (0 when the part is missing, i.e. at rest).
template <class PoseT>
float xOf(const PoseT& pose, const char* part = "p") {
    const auto* t = pose.get(part);
    return t ? t->position.x : 0.f;
}

}  // namespace ws::test
