/*
 * Answers game code's physics queries for the current world. Each call goes through ready(), which
 * syncs PhysicsSystem so that waiting colliders and moved transforms are in place before the
 * PhysicsWorld is asked. Raw hits are turned back into Collider pointers through the object id
 * kept as their user data, and hits whose collider is gone are dropped. Without a PhysicsSystem
 * the queries find nothing.
 */
#include "platform/physics/scene/Physics.h"

#include "platform/core/GameObject.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/PhysicsSystem.h"

namespace ws {
namespace {

PhysicsWorld* ready() {
    PhysicsSystem* p = PhysicsSystem::get();
    if (p == nullptr) return nullptr;
    p->sync();
    return &p->physicsWorld();
}

// The key packs an ObjectId with its first field in the low 32 bits: 0x0000000200000005 gives {5,
// 2}. It must be the key of a component, because the static_cast takes that for granted; the
// dynamic_cast then gives null for one that isn't a Collider.
Collider* colliderOf(uint64_t key) {
    const ObjectId id{uint32_t(key & 0xFFFFFFFFu), uint32_t(key >> 32)};
    return dynamic_cast<Collider*>(static_cast<Component*>(Object::lookup(id)));
}

// Fills `out` only once the collider is found, so a failed conversion leaves the caller's hit as
// it was.
bool convert(const RaycastHit& in, RayHit& out) {
    Collider* c = colliderOf(in.userData);
    if (c == nullptr) return false;
    out.collider = c;
    out.rigidbody = c->attachedRigidbody();
    out.point = in.point;
    out.normal = in.normal;
    out.distance = in.distance;
    return true;
}

QueryFilter filter(uint32_t mask, bool triggers) {
    QueryFilter f;
    f.layerMask = mask;
    f.hitTriggers = triggers;
    return f;
}

std::vector<RayHit> convertAll(const std::vector<RaycastHit>& hits) {
    std::vector<RayHit> out;
    out.reserve(hits.size());
    for (const RaycastHit& h : hits) {
        RayHit r;
        if (convert(h, r)) out.push_back(r);
    }
    return out;
}

}  // namespace

bool Physics::raycast(const Vec3& origin, const Vec3& direction, RayHit& hit, float maxDistance, uint32_t layerMask,
                      bool hitTriggers) {
    PhysicsWorld* w = ready();
    if (w == nullptr) return false;
    const auto h = w->raycast(origin, direction, maxDistance, filter(layerMask, hitTriggers));
    return h && convert(*h, hit);
}

std::vector<RayHit> Physics::raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                        uint32_t layerMask, bool hitTriggers) {
    PhysicsWorld* w = ready();
    if (w == nullptr) return {};
    std::vector<RaycastHit> hits;
    w->raycastAll(origin, direction, maxDistance, hits, filter(layerMask, hitTriggers));
    return convertAll(hits);
}

bool Physics::linecast(const Vec3& from, const Vec3& to, RayHit& hit, uint32_t layerMask) {
    const float len = glm::length(to - from);
    // Guards the division below. From (0,0,0) to (0,0,4) the ray gets direction (0,0,1) and a
    // reach of 4, so nothing beyond `to` is met.
    if (len < 1e-6f) return false;
    return raycast(from, (to - from) / len, hit, len, layerMask);
}

bool Physics::sphereCast(const Vec3& origin, float radius, const Vec3& direction, RayHit& hit, float maxDistance,
                         uint32_t layerMask) {
    PhysicsWorld* w = ready();
    if (w == nullptr) return false;
    const auto h = w->sphereCast(origin, radius, direction, maxDistance, filter(layerMask, false));
    return h && convert(*h, hit);
}

std::vector<RayHit> Physics::sphereCastAll(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                           uint32_t layerMask) {
    PhysicsWorld* w = ready();
    if (w == nullptr) return {};
    std::vector<RaycastHit> hits;
    w->sphereCastAll(origin, radius, direction, maxDistance, hits, filter(layerMask, false));
    return convertAll(hits);
}

std::vector<Collider*> Physics::overlapSphere(const Vec3& center, float radius, uint32_t layerMask, bool hitTriggers) {
    PhysicsWorld* w = ready();
    if (w == nullptr) return {};
    std::vector<ColliderId> ids;
    w->overlapSphere(center, radius, ids, filter(layerMask, hitTriggers));
    std::vector<Collider*> out;
    for (ColliderId id : ids)
        if (Collider* c = colliderOf(w->colliderUserData(id))) out.push_back(c);
    return out;
}

Vec3 Physics::gravity() {
    PhysicsWorld* w = ready();
    // Without a physics system callers still get a usable downward pull instead of zero.
    return w ? w->gravity() : Vec3(0.f, -9.81f, 0.f);
}

void Physics::setGravity(const Vec3& g) {
    if (PhysicsWorld* w = ready()) w->setGravity(g);
}

}  // namespace ws
