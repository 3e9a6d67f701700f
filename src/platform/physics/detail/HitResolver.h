#pragma once
#include "platform/physics/QueryTypes.h"

class btCollisionObject;
struct btBroadphaseProxy;

namespace ws::detail {

struct ColliderRecord;
struct ObjectTag;
struct WorldImpl;

/// The collider a Bullet result names. Bullet reports (object, shape part, index): for a
/// compound the index is the child, except on a mesh child where it is a triangle and
/// the part is >= 0 (a moving body has at most one mesh child, so that names it).
/// Returns nullptr for objects that are not ours.
const ColliderRecord* resolveCollider(const WorldImpl& world, const btCollisionObject* object, int shapePart,
                                      int index);

/// Whether a query with `filter` may look inside a Bullet object at all.
bool objectPasses(const WorldImpl& world, const ObjectTag& tag, const QueryFilter& filter);
/// Whether a query with `filter` may report this collider.
bool colliderPasses(const ColliderRecord& collider, const QueryFilter& filter);

}  // namespace ws::detail
