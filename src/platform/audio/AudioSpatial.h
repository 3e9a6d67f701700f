#pragma once

#include "platform/audio/AudioSourceSettings.h"
#include "platform/audio/ListenerPose.h"

namespace ws {

/// Gain of a spatial source at `distance` metres: 1 up to `minDistance`,
/// falling with the rolloff to exactly 0 at `maxDistance` and beyond.
float distanceAttenuation(float distance, float minDistance, float maxDistance, AudioRolloff rolloff);

/// Per-channel gains, each 0..1.
struct StereoGains {
    float left = 1.0f;
    float right = 1.0f;
};

/// Simple pan from direction: a source straight ahead, behind or on the
/// listener gets 1/1; one fully to the right gets left 1 - kPanDepth, right 1.
StereoGains stereoPan(const ListenerPose& listener, const glm::vec3& sourcePosition);

/// How far a sound fully to one side drops on the far ear (0..1). Kept
/// below 1 so a sound to the side is still heard on both ears.
inline constexpr float kPanDepth = 0.8f;

/// Volume and pan of a source as the listener hears it (before master volume).
StereoGains sourceGains(const AudioSourceSettings& source, const ListenerPose& listener);

}  // namespace ws
