/*
 * Chains and scales motions; turns simply add up in degrees, while a following move is first
 * rotated.
 */
#include "platform/anim/RootMotion.h"

#include "platform/anim/AnimMath.h"

namespace ws {

glm::quat RootMotion::deltaRotation() const {
    return anim::yawDegrees(deltaYaw);
}

void RootMotion::append(const RootMotion& next) {
    // Has to run before deltaYaw grows, or next's own turn would rotate its move too.
    deltaPosition += (deltaYaw == 0.f ? next.deltaPosition : deltaRotation() * next.deltaPosition);
    deltaYaw += next.deltaYaw;
}

RootMotion RootMotion::scaled(float factor) const {
    return {deltaPosition * factor, deltaYaw * factor};
}

}  // namespace ws
