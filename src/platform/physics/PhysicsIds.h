#pragma once
#include "platform/base/Handle.h"

namespace ws {

/// Physics bodies and colliders are named by generational handles: the default value is
/// the null handle, and a handle goes stale when its target is destroyed: the world then
/// refuses it (see PhysicsWorld::isValid), even if the slot is reused later.
struct BodyTag;
struct ColliderTag;
struct JointTag;
/// A physics body: static, dynamic or kinematic; owns one or more colliders.
using BodyId = Handle<BodyTag>;
/// One collision shape of a body, with its own layer, trigger flag and user data.
using ColliderId = Handle<ColliderTag>;
/// A joint between two bodies (see JointDesc); goes with either body.
using JointId = Handle<JointTag>;

}  // namespace ws
