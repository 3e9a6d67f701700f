#pragma once
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace ws::detail {

struct ObjectTag;
class JointStore;

/// The tag of a Bullet object created by the world, or nullptr for foreign objects
/// (the probes of queries).
const ObjectTag* tagOf(const btBroadphaseProxy* proxy);

/// Decides which pairs of objects the broadphase keeps: objects of the same body never
/// meet; two non-dynamic objects meet only when one is a trigger (and never two static
/// ones); the layer matrix must allow the pair both ways. Everything else about a pair
/// (disabled colliders) is handled by removing objects from the world.
class PairFilter : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    /// Body pairs kept apart (PhysicsWorld::setIgnoreCollision).
    const JointStore* apart = nullptr;
};

}  // namespace ws::detail
