#pragma once
// Small maths helpers of the animation service. Euler angles are degrees
// (pitch x, yaw y, roll z), applied roll, then pitch, then yaw, like the rest of the game.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ws::anim {

/// Rotation from Euler angles in degrees: yaw * pitch * roll.
glm::quat eulerDegrees(const glm::vec3& degrees);
/// Rotation of `degrees` about the up axis.
glm::quat yawDegrees(float degrees);
/// Normalised linear blend of two rotations along the shorter arc.
glm::quat nlerp(const glm::quat& a, const glm::quat& b, float t);
/// Critically damped approach of `current` to `target` (the usual "smooth damp"): `velocity`
/// carries between calls; `smoothTime` is roughly the time to get there, in seconds.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
/// Stable 32-bit name hash used for state ids (FNV-1a).
int nameHash(const char* text, size_t length);

}  // namespace ws::anim
