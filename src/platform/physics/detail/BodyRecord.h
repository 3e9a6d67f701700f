#pragma once
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/physics/BodyDesc.h"
#include "platform/physics/PhysicsIds.h"
#include "platform/physics/detail/KinematicMotionState.h"
#include "platform/physics/detail/ObjectTag.h"

namespace ws::detail {

/// One body. A static body is only a transform: each of its colliders is its own static
/// collision object. A dynamic or kinematic body is one btRigidBody whose shape holds its
/// enabled solid colliders (directly when there is one at the origin, else a compound);
/// its triggers are separate objects that follow it.
struct BodyRecord {
    BodyId id;
    /// Current settings (type, mass, drag, ...); position/rotation are not kept here.
    BodyDesc desc;
    /// Where a static body is (moving bodies keep theirs in `rigid`).
    btTransform transform = btTransform::getIdentity();

    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<KinematicMotionState> motion;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> emptyShape;
    ObjectTag tag;

    /// Every collider of the body, in the order added.
    std::vector<uint32_t> colliders;
    /// Solid colliders in the rigid body's shape, by child index.
    std::vector<uint32_t> children;
    /// The one mesh child of a compound (hits on it carry triangle ids, not child ids).
    int meshChild = -1;
    /// Trigger colliders that must follow the body (moving bodies only).
    std::vector<uint32_t> followers;

    /// Motion kept while the Bullet objects are rebuilt (see teardownBody).
    btVector3 savedLinearVelocity{0, 0, 0};
    btVector3 savedAngularVelocity{0, 0, 0};
    bool savedAsleep = false;

    /// Velocities at the start of the last step, for contact reports.
    btVector3 stepLinearVelocity{0, 0, 0};
    btVector3 stepAngularVelocity{0, 0, 0};
    /// Position kept in double precision while the body flies freely (see StepBookkeeping).
    glm::dvec3 precisePosition{0.0};
    bool preciseValid = false;
    /// Index in WorldImpl::moving, or -1.
    int movingSlot = -1;
    /// Children of the compound were moved in place since its bounds were last worked out
    /// (listed in WorldImpl::staleBounds until they are).
    bool boundsStale = false;
    /// A kinematic body was moved since its broadphase entry and its triggers were last
    /// placed (also listed in WorldImpl::staleBounds).
    bool poseStale = false;

    bool isMoving() const { return desc.type != BodyType::Static; }
    btTransform worldTransform() const { return rigid ? rigid->getWorldTransform() : transform; }
};

}  // namespace ws::detail
