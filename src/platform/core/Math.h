#pragma once
// Vector maths shared by every service. Space is Y up, +Z forward, +X right;
// Euler angles are degrees (pitch x, yaw y, roll z), applied roll, then pitch, then yaw.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ws {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0.f, 0.f, 1.f};
inline constexpr Vec3 kRight{1.f, 0.f, 0.f};
inline constexpr Vec3 kUp{0.f, 1.f, 0.f};

/// Rotation from Euler angles in degrees (yaw * pitch * roll).
Quat quatFromEuler(const Vec3& degrees);
/// Euler angles in degrees, each in [0, 360), inverse of quatFromEuler.
Vec3 eulerFromQuat(const Quat& q);
/// Rotation whose forward axis points along `forward` with `up` as close to up as possible.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
/// Rotation of `degrees` about `axis`.
Quat angleAxis(float degrees, const Vec3& axis);
/// Spherical interpolation clamped to t in [0, 1].
Quat slerp(const Quat& a, const Quat& b, float t);
/// Turns `from` towards `to` by at most `maxDegrees`.
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
/// Angle between two rotations in degrees.
float angleBetween(const Quat& a, const Quat& b);
/// Unsigned angle between two vectors in degrees.
float angleBetween(const Vec3& a, const Vec3& b);
/// Wraps an angle into (-180, 180].
float deltaAngle(float current, float target);
/// Moves `current` towards `target` by at most `maxDelta`.
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float lerpAngle(float a, float b, float t);
float clamp01(float v);

}  // namespace ws
