/*
 * Writes sampled curves or listed keys into one AnimationClip, turning progress u into seconds by
 * multiplying by the clip's length. Calls return the builder so they can be chained. build()
 * shares the clip rather than copying it, so later calls on the builder also change a clip already
 * handed out.
 */
#include "platform/anim/ClipBuilder.h"

#include <algorithm>

namespace ws {

// At least two intervals are used: a request for 1 samples at u = 0, 0.5 and 1.
ClipBuilder::ClipBuilder(std::string name, float lengthSeconds, WrapMode wrap, int keys)
    : clip_(std::make_shared<AnimationClip>(std::move(name), lengthSeconds, wrap)), keys_(std::max(2, keys)) {}

// With a 2 s clip and 16 keys, key 4 falls at 0.5 s and key 16 exactly at the end.
float ClipBuilder::timeAt(int key) const {
    return clip_->length() * static_cast<float>(key) / static_cast<float>(keys_);
}

ClipBuilder& ClipBuilder::rotation(std::string_view part, const Curve& f) {
    const bool loop = clip_->wrapMode() == WrapMode::Loop;
    const glm::vec3 first = f(0.f);
    for (int k = 0; k <= keys_; ++k) {
        // A looping clip closes with the stored first value instead of f(1), which for something
        // like a sine can differ slightly through rounding. Other wrap modes end on f(1).
        const glm::vec3 v = loop && k == keys_ ? first : f(static_cast<float>(k) / static_cast<float>(keys_));
        clip_->addEulerKey(part, timeAt(k), v);
    }
    clip_->setInterpolation(part, Interpolation::Smooth);
    return *this;
}

ClipBuilder& ClipBuilder::position(std::string_view part, const Curve& f) {
    const bool loop = clip_->wrapMode() == WrapMode::Loop;
    const glm::vec3 first = f(0.f);
    for (int k = 0; k <= keys_; ++k) {
        const glm::vec3 v = loop && k == keys_ ? first : f(static_cast<float>(k) / static_cast<float>(keys_));
        clip_->addPositionKey(part, timeAt(k), v);
    }
    clip_->setInterpolation(part, Interpolation::Smooth);
    return *this;
}

ClipBuilder& ClipBuilder::scale(std::string_view part, const Curve& f) {
    const bool loop = clip_->wrapMode() == WrapMode::Loop;
    const glm::vec3 first = f(0.f);
    for (int k = 0; k <= keys_; ++k) {
        const glm::vec3 v = loop && k == keys_ ? first : f(static_cast<float>(k) / static_cast<float>(keys_));
        clip_->addScaleKey(part, timeAt(k), v);
    }
    clip_->setInterpolation(part, Interpolation::Smooth);
    return *this;
}

ClipBuilder& ClipBuilder::rotationKeys(std::string_view part, Keys keys) {
    // Keys go in as listed and none is added to close a loop, so a looping clip needs its own
    // matching key at u = 1.
    for (const auto& [u, degrees] : keys) clip_->addEulerKey(part, u * clip_->length(), degrees);
    clip_->setInterpolation(part, Interpolation::Smooth);
    return *this;
}

ClipBuilder& ClipBuilder::positionKeys(std::string_view part, Keys keys) {
    for (const auto& [u, offset] : keys) clip_->addPositionKey(part, u * clip_->length(), offset);
    clip_->setInterpolation(part, Interpolation::Smooth);
    return *this;
}

ClipBuilder& ClipBuilder::rootMotion(const glm::vec3& velocity, float yawDegreesPerSecond) {
    clip_->setRootMotion(velocity, yawDegreesPerSecond);
    return *this;
}

ClipBuilder& ClipBuilder::rootMotionKeys(std::initializer_list<std::pair<float, glm::vec4>> keys) {
    // The fourth component is the turn rate; glm::vec3(v) keeps only the velocity.
    for (const auto& [u, v] : keys) clip_->addRootMotionKey(u * clip_->length(), glm::vec3(v), v.w);
    return *this;
}

ClipBuilder& ClipBuilder::event(float u, std::string name) {
    // In a 2 s clip, u = 0.25 puts the event at 0.5 s.
    clip_->addEvent(u * clip_->length(), std::move(name));
    return *this;
}

}  // namespace ws
