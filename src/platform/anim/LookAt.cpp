/*
 * Computes a limited, weighted turn from one direction toward a target as an axis and an angle,
 * with identity where no direction can be formed.
 */
#include "platform/anim/LookAt.h"

#include <algorithm>
#include <cmath>

namespace ws::anim {

glm::quat lookAtTurn(const glm::vec3& origin, const glm::vec3& facing, const glm::vec3& target, float maxDegrees,
                     float weight, const glm::vec3& up) {
    const glm::quat none(1.f, 0.f, 0.f, 0.f);
    const glm::vec3 toTarget = target - origin;
    const float dist = glm::length(toTarget);
    const float facingLen = glm::length(facing);
    // Written as negated comparisons so that NaN, which fails every comparison, also ends here.
    if (!(dist >= 1e-6f) || !std::isfinite(dist) || !(facingLen >= 1e-6f) || !(weight > 0.f)) return none;
    const glm::vec3 from = facing / facingLen;
    const glm::vec3 to = toTarget / dist;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.f, 1.f));
    if (angle < 1e-6f) return none;
    glm::vec3 axis = glm::cross(from, to);
    if (glm::dot(axis, axis) < 1e-12f) {
        // Straight behind: turn about `up` (square to the facing), or any square axis.
        axis = up - from * glm::dot(up, from);
        if (glm::dot(axis, axis) < 1e-12f)
            axis = glm::cross(from, std::abs(from.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    }
    const float limit = glm::radians(std::max(maxDegrees, 0.f));
    // The limit applies before the weight: a target 120 degrees away with a limit of 70 and weight
    // 0.5 turns 35 degrees, not 60.
    const float turn = std::min(angle, limit) * std::min(weight, 1.f);
    return glm::angleAxis(turn, glm::normalize(axis));
}

}  // namespace ws::anim
