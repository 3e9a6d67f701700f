/*
 * Runs Bullet's own ray tests and simulation step directly on the Bullet world held by a
 * PhysicsWorld. Both ray methods wrap a stock callback in Filtered, which applies the layer mask
 * and the trigger rule, and take their convex test from rayFlags.
 */
#include "baseline/RawBulletProbe.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/Convert.h"
#include "platform/physics/detail/WorldImpl.h"

namespace ws {

namespace {
unsigned rayFlags(bool exactConvex) {
    return exactConvex ? unsigned(btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest) : 0u;
}

/// A stock callback that also passes over trigger volumes when asked to.
template <class Callback>
struct Filtered : Callback {
    Filtered(const btVector3& a, const btVector3& b, RawBulletProbe::Filter f) : Callback(a, b), triggers(f.triggers) {
        this->m_collisionFilterMask = int(f.mask);
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // A proxy that fails the mask is dropped even when triggers are wanted; the trigger rule
        // only narrows what the mask let through.
        if (!Callback::needsCollision(proxy)) return false;
        if (triggers) return true;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o->hasContactResponse();
    }
    bool triggers;
};
}  // namespace

bool RawBulletProbe::closestRay(const glm::vec3& from, const glm::vec3& to, bool exactConvex, Filter filter) const {
    const btVector3 a = detail::toBt(from), b = detail::toBt(to);
    Filtered<btCollisionWorld::ClosestRayResultCallback> callback(a, b, filter);
    callback.m_flags = rayFlags(exactConvex);
    world_.impl_->world.rayTest(a, b, callback);
    return callback.hasHit();
}

size_t RawBulletProbe::allHitsRay(const glm::vec3& from, const glm::vec3& to, bool exactConvex, Filter filter) const {
    const btVector3 a = detail::toBt(from), b = detail::toBt(to);
    Filtered<btCollisionWorld::AllHitsRayResultCallback> callback(a, b, filter);
    callback.m_flags = rayFlags(exactConvex);
    world_.impl_->world.rayTest(a, b, callback);
    // Bullet leaves all-hits results in traversal order; order them as a caller would.
    const int n = callback.m_hitFractions.size();
    // Sorts indices, not hits, because the callback keeps its results in parallel arrays:
    // fractions 0.7, 0.2, 0.5 give the order 1, 2, 0.
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&callback](int x, int y) { return callback.m_hitFractions[x] < callback.m_hitFractions[y]; });
    return order.size();
}

void RawBulletProbe::step(float dt) const {
    // Passing `dt` as the fixed step too makes Bullet simulate it in one substep instead of
    // cutting time into its default 1/60 s.
    world_.impl_->world.stepSimulation(dt, 1, dt);
}

}  // namespace ws
