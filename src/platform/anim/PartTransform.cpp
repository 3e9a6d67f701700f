/*
 * Blends two part offsets and compares them within a tolerance, treating position and scale per
 * component and rotation as a quaternion.
 */
#include "platform/anim/PartTransform.h"

#include <cmath>

#include "platform/anim/AnimMath.h"

namespace ws {

PartTransform PartTransform::mix(const PartTransform& a, const PartTransform& b, float t) {
    PartTransform out;
    // `t` is not clamped here, so values outside 0 to 1 carry position and scale past the ends.
    out.position = a.position + (b.position - a.position) * t;
    out.rotation = anim::nlerp(a.rotation, b.rotation, t);
    out.scale = a.scale + (b.scale - a.scale) * t;
    return out;
}

bool PartTransform::nearlyEqual(const PartTransform& a, const PartTransform& b, float epsilon) {
    auto close3 = [epsilon](const glm::vec3& x, const glm::vec3& y) {
        return std::abs(x.x - y.x) <= epsilon && std::abs(x.y - y.y) <= epsilon && std::abs(x.z - y.z) <= epsilon;
    };
    // q and -q are the same rotation.
    const float sign = glm::dot(a.rotation, b.rotation) < 0.f ? -1.f : 1.f;
    const glm::quat& p = a.rotation;
    const glm::quat& q = b.rotation;
    // Flipping the sign of q makes both forms of a turn match: for w = 1 and w = -1 the dot is -1,
    // and 1 - (-1 * -1) is 0.
    const bool sameTurn = std::abs(p.w - sign * q.w) <= epsilon && std::abs(p.x - sign * q.x) <= epsilon &&
                          std::abs(p.y - sign * q.y) <= epsilon && std::abs(p.z - sign * q.z) <= epsilon;
    return close3(a.position, b.position) && close3(a.scale, b.scale) && sameTurn;
}

}  // namespace ws
