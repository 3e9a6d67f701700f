/*
 * Maps what Bullet reports back to collider records and applies a query's filter at two levels:
 * first to a whole object through its tag, then to the single collider a hit resolves to. The
 * second test is needed because a compound's tag merges the layers of its children.
 */
#include "platform/physics/detail/HitResolver.h"

#include "platform/physics/detail/WorldImpl.h"

namespace ws::detail {

const ColliderRecord* resolveCollider(const WorldImpl& world, const btCollisionObject* object, int shapePart,
                                      int index) {
    const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
    if (tag == nullptr) return nullptr;
    if (tag->collider != kNoCollider) return world.colliders.at(tag->collider);
    const BodyRecord* body = world.bodies.at(tag->body);
    if (body == nullptr || body->children.empty()) return nullptr;
    if (!body->compound) return world.colliders.at(body->children.front());
    // With part -1 the index is a child, so index 2 means children[2]; a triangle index comes with
    // part 0 or more and falls through to the mesh child.
    if (shapePart < 0 && index >= 0 && size_t(index) < body->children.size()) {
        return world.colliders.at(body->children[size_t(index)]);
    }
    if (body->meshChild >= 0) return world.colliders.at(body->children[size_t(body->meshChild)]);
    return nullptr;
}

bool objectPasses(const WorldImpl& world, const ObjectTag& tag, const QueryFilter& filter) {
    if (tag.empty || (tag.layers & filter.layerMask) == 0) return false;
    if (tag.trigger && !filter.hitTriggers) return false;
    if (tag.kind == BodyType::Static && !filter.hitStatic) return false;
    // Comparing the full id keeps a stale ignoreBody from hiding a new body in the reused slot.
    if (filter.ignoreBody && tag.body == filter.ignoreBody.index && world.bodies.idAt(tag.body) == filter.ignoreBody) {
        return false;
    }
    return true;
}

bool colliderPasses(const ColliderRecord& collider, const QueryFilter& filter) {
    if ((layerBit(collider.desc.layer) & filter.layerMask) == 0) return false;
    return filter.hitTriggers || !collider.desc.trigger;
}

}  // namespace ws::detail
