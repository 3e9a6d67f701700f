#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ws {

/// The motion a clip gives the whole animal: a move in the animal's own frame (+Z its
/// forward, metres) and a turn about the up axis (degrees, positive turns right), both over
/// some stretch of time. A component moves the object by rotation * deltaPosition and then
/// turns it by deltaRotation().
struct RootMotion {
    glm::vec3 deltaPosition{0.f};
    float deltaYaw = 0.f;

    glm::quat deltaRotation() const;
    /// Adds the motion that follows this one: `next` is expressed in the frame reached after
    /// this motion, so it is turned by this motion's yaw first.
    void append(const RootMotion& next);
    /// This motion with the move and the turn scaled by `factor`.
    RootMotion scaled(float factor) const;
};

}  // namespace ws
