/*
 * Builds, compares and steps rotations, angles and vectors, with degrees at the interface and
 * radians inside. Degenerate input such as a zero-length direction gets a fixed answer instead of
 * a NaN in lookRotation and the vector angleBetween, while angleAxis needs a non-zero axis. The
 * step functions return the target itself once it is within reach, so repeated calls end exactly
 * on it.
 */
#include "platform/core/Math.h"

#include <cmath>

namespace ws {
namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.f;

float wrap360(float a) {
    a = std::fmod(a, 360.f);
    if (a < 0.f) a += 360.f;
    // Adding 360 to a tiny negative angle can round to 360 itself, which would fall outside [0,
    // 360).
    if (a >= 360.f - 1e-4f) a = 0.f;
    return a;
}
}  // namespace

Quat angleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * kDeg, glm::normalize(axis));
}

Quat quatFromEuler(const Vec3& d) {
    return angleAxis(d.y, kUp) * angleAxis(d.x, kRight) * angleAxis(d.z, kForward);
}

Vec3 eulerFromQuat(const Quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; for R = Ry * Rx * Rz the element (row 1, col 2) is -sin(pitch).
    const float sx = glm::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // At a pitch of 90 degrees up or down, yaw and roll turn about the same axis, so roll is
        // set to 0 and yaw carries the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return {wrap360(x / kDeg), wrap360(y / kDeg), wrap360(z / kDeg)};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-7f) return Quat(1, 0, 0, 0);
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // When up is parallel to forward their cross product vanishes, so another axis, one not close
    // to forward, stands in for up.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

Quat slerp(const Quat& a, const Quat& b, float t) {
    return glm::slerp(a, b, clamp01(t));
}

float angleBetween(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence the abs; the min keeps rounding from pushing acos out
    // of its domain.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
    return 2.f * std::acos(d) / kDeg;
}

float angleBetween(const Vec3& a, const Vec3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-7f || lb < 1e-7f) return 0.f;
    return std::acos(glm::clamp(glm::dot(a, b) / (la * lb), -1.f, 1.f)) / kDeg;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    if (angle < 1e-5f) return to;
    return slerp(from, to, std::min(1.f, maxDegrees / angle));
}

float deltaAngle(float current, float target) {
    // From 350 to 10 the difference is -340, which becomes +20, the short way round.
    float d = std::fmod(target - current, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    const Vec3 d = target - current;
    const float len = glm::length(d);
    if (len <= maxDelta || len < 1e-9f) return target;
    return current + d / len * maxDelta;
}

float lerpAngle(float a, float b, float t) {
    return a + deltaAngle(a, b) * clamp01(t);
}

float clamp01(float v) {
    return v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
}

}  // namespace ws
