#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

#include "platform/physics/ColliderDesc.h"
#include "platform/physics/PhysicsIds.h"
#include "platform/physics/detail/ObjectTag.h"

namespace ws::detail {

/// One collider: its description, its Bullet shape and, when it stands alone (static
/// body or trigger), its own collision object.
struct ColliderRecord {
    ColliderId id;
    BodyId body;
    ColliderDesc desc;

    /// The shape Bullet uses; owned here or shared from the mesh cache.
    btCollisionShape* shape = nullptr;
    std::unique_ptr<btCollisionShape> ownedShape;
    std::shared_ptr<btCollisionShape> sharedShape;
    /// Shape placement relative to the body origin: the collider offset, then the shift
    /// Bullet needs for shapes that are not centred on their own origin (terrain).
    btTransform local = btTransform::getIdentity();

    /// Own collision object (static colliders and triggers); empty for a solid collider
    /// of a moving body, which lives in the body's shape at `childIndex`.
    std::unique_ptr<btCollisionObject> object;
    ObjectTag tag;
    int childIndex = -1;

    bool isMeshLike() const { return desc.shape == ColliderShape::Mesh || desc.shape == ColliderShape::Terrain; }
};

}  // namespace ws::detail
