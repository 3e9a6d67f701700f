#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/PhysicsIds.h"

namespace ws {

/// The kinds of joint between two bodies.
enum class JointType : uint8_t {
    /// A ball joint whose axis may swing inside a cone and twist a little about itself
    /// (hips, shoulders, neck).
    ConeTwist,
    /// Turns about one axis between two limits (knees, elbows, doors).
    Hinge,
};

/// Where a joint sits on one of its bodies, in that body's local space (relative to the
/// body origin, which is its centre of mass). The joint's axis is the frame's X axis: the
/// twist axis of a cone-twist joint, the turning axis of a hinge.
struct JointFrame {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

/// Everything a joint starts with. The two frames should coincide in the world when the
/// joint is made (the pose the limits are measured from); where they do not, the solver
/// pulls the bodies together.
struct JointDesc {
    JointType type = JointType::ConeTwist;
    BodyId bodyA;
    BodyId bodyB;
    JointFrame frameA;
    JointFrame frameB;
    /// Cone-twist: how far B's axis may swing away from A's, about the frame's Y and Z
    /// axes, degrees (0..180).
    float swingY = 45.0f;
    float swingZ = 45.0f;
    /// Cone-twist: how far B may twist about the axis either way, degrees (0..180).
    float twist = 20.0f;
    /// Hinge: the turn of B relative to A about the axis (right-handed: positive turns
    /// anticlockwise looking down the axis towards its start), from `low` to `high`
    /// degrees. low > high leaves the hinge free.
    float low = -90.0f;
    float high = 90.0f;
    /// False (the default): the two joined bodies pass through each other.
    bool collideConnected = false;
};

}  // namespace ws
