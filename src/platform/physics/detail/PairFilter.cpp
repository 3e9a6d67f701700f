/*
 * Judges the pairs the broadphase offers by the two objects' tags, refusing at the first rule that
 * forbids the pair. The joint store's lookup of kept-apart bodies comes last.
 */
#include "platform/physics/detail/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/detail/JointStore.h"
#include "platform/physics/detail/ObjectTag.h"

namespace ws::detail {

const ObjectTag* tagOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const ObjectTag* ta = tagOf(a);
    const ObjectTag* tb = tagOf(b);
    // Unless both sides have a tag, Bullet's own group and mask bits decide, and both directions
    // must agree.
    if (ta == nullptr || tb == nullptr) {
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
               (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
    }
    if (ta->body == tb->body || ta->empty || tb->empty) return false;
    const bool aDynamic = ta->kind == BodyType::Dynamic;
    const bool bDynamic = tb->kind == BodyType::Dynamic;
    if (!aDynamic && !bDynamic) {
        if (!ta->trigger && !tb->trigger) return false;
        // Two static objects stop here even if one is a trigger; a static trigger and a kinematic
        // body go on to the layer test.
        if (ta->kind == BodyType::Static && tb->kind == BodyType::Static) return false;
    }
    if ((ta->collidesWith & tb->layers) == 0 || (tb->collidesWith & ta->layers) == 0) return false;
    return apart == nullptr || !apart->ignored(ta->body, tb->body);
}

}  // namespace ws::detail
