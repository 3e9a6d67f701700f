/*
 * Provides the rotation, smoothing and hashing arithmetic for animation; the functions are
 * independent and keep no state.
 */
#include "platform/anim/AnimMath.h"

#include <algorithm>
#include <cstdint>

namespace ws::anim {

glm::quat eulerDegrees(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat pitch = glm::angleAxis(r.x, glm::vec3(1.f, 0.f, 0.f));
    const glm::quat yaw = glm::angleAxis(r.y, glm::vec3(0.f, 1.f, 0.f));
    const glm::quat roll = glm::angleAxis(r.z, glm::vec3(0.f, 0.f, 1.f));
    return yaw * pitch * roll;
}

glm::quat yawDegrees(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 1.f, 0.f));
}

glm::quat nlerp(const glm::quat& a, const glm::quat& b, float t) {
    // q and -q are the same rotation, so flipping b when the dot product is negative takes the
    // shorter arc.
    const float sign = glm::dot(a, b) < 0.f ? -1.f : 1.f;
    glm::quat q(a.w + (sign * b.w - a.w) * t, a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                a.z + (sign * b.z - a.z) * t);
    const float len = glm::length(q);
    // A blend that nearly cancels out has no usable direction, so the identity is returned instead
    // of dividing by almost zero.
    return len > 1e-8f ? q / len : glm::quat(1.f, 0.f, 0.f, 0.f);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0.f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) with a polynomial. From 0 towards 10 at rest, with smoothTime 1 and dt
    // 0.1, x is 0.2 and decay about 0.819, giving about 0.17 and a velocity of about 3.28.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.f) == (out > target)) {
        out = target;
        velocity = 0.f;
    }
    return out;
}

int nameHash(const char* text, size_t length) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < length; ++i) {
        // The unsigned cast gives bytes above 127 the same hash whether char is signed or not.
        h ^= static_cast<uint8_t>(text[i]);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace ws::anim
