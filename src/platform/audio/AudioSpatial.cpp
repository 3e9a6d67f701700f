#include "platform/audio/AudioSpatial.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace ws {

float distanceAttenuation(float distance, float minDistance, float maxDistance, AudioRolloff rolloff) {
    minDistance = std::max(minDistance, 0.001f);
    if (distance <= minDistance) return 1.0f;
    if (distance >= maxDistance || maxDistance <= minDistance) return 0.0f;
    if (rolloff == AudioRolloff::Linear) return 1.0f - (distance - minDistance) / (maxDistance - minDistance);
    // Inverse distance, lowered by its value at the far end and rescaled so
    // it still starts at 1 but lands on 0 at maxDistance without a step.
    const float atMax = minDistance / maxDistance;
    return (minDistance / distance - atMax) / (1.0f - atMax);
}

StereoGains stereoPan(const ListenerPose& listener, const glm::vec3& sourcePosition) {
    glm::vec3 toSource = sourcePosition - listener.position;
    const float len = glm::length(toSource);
    if (len < 1e-4f) return {};
    // Y up, +Z forward, +X right: right = up x forward in this frame.
    glm::vec3 right = glm::cross(listener.up, listener.forward);
    const float rightLen = glm::length(right);
    if (rightLen < 1e-6f) return {};
    const float pan = std::clamp(glm::dot(toSource / len, right / rightLen), -1.0f, 1.0f);
    StereoGains g;
    if (pan > 0.0f)
        g.left = 1.0f - kPanDepth * pan;
    else
        g.right = 1.0f + kPanDepth * pan;
    return g;
}

StereoGains sourceGains(const AudioSourceSettings& source, const ListenerPose& listener) {
    const float volume = std::clamp(source.volume, 0.0f, 1.0f);
    if (!source.spatial) return {volume, volume};
    const float distance = glm::length(source.position - listener.position);
    const float gain = volume * distanceAttenuation(distance, source.minDistance, source.maxDistance, source.rolloff);
    StereoGains pan = stereoPan(listener, source.position);
    return {gain * pan.left, gain * pan.right};
}

}  // namespace ws
