/*
 * Runs ray, sweep and overlap queries against the Bullet world and turns the results into hits on
 * colliders. Bullet drives a callback object that refuses whole objects by their tag, resolves
 * each result to a collider, filters that too, and keeps the nearest meeting overall or per
 * collider. sweepFirst and sweepAll begin with an overlap test at the start position and leave the
 * colliders found there out of the cast. Bullet's fractions become distances in toHit, which
 * relies on the direction having unit length.
 */
#include "platform/physics/detail/QueryRunner.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/BodyBuilder.h"
#include "platform/physics/detail/Convert.h"
#include "platform/physics/detail/HitResolver.h"
#include "platform/physics/detail/WorldImpl.h"

namespace ws::detail {
namespace {

// Bullet's default ray-versus-convex test is approximate (normals off by ~2 degrees on
// spheres and capsules); the GJK cast is exact to 1e-5 at a similar cost.
constexpr unsigned kRayFlags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

// Gives a world-space unit normal that faces against the query. A normal in object space is turned
// by the object's basis, one shorter than about 1e-6 is replaced by the reversed direction, and
// one pointing along the query is flipped: with direction (0,0,1), a normal of (0,0,1) becomes
// (0,0,-1).
glm::vec3 unitNormal(const btCollisionObject* object, const btVector3& n, bool inWorld, const glm::vec3& direction) {
    btVector3 w = inWorld ? n : object->getWorldTransform().getBasis() * n;
    if (w.length2() < 1e-12f) return -direction;
    glm::vec3 out = toGlm(w.normalized());
    return glm::dot(out, direction) > 0.0f ? -out : out;
}

// A null info becomes part -1 and index -1, which resolveCollider answers with the object's single
// collider or, for a compound, its mesh child if there is one.
const ColliderRecord* resolveShapeInfo(const WorldImpl& world, const btCollisionObject* object,
                                       const btCollisionWorld::LocalShapeInfo* info) {
    return resolveCollider(world, object, info ? info->m_shapePart : -1, info ? info->m_triangleIndex : -1);
}

/// A collider met by a query: its nearest fraction along the query and the normal there.
struct Met {
    const ColliderRecord* collider = nullptr;
    float fraction = 1.0f;
    glm::vec3 normal{0.0f};
    // Filled by sweeps; rays leave it at zero and toHit works the point out from the distance.
    glm::vec3 point{0.0f};
};

/// Keeps the nearest meeting per collider.
void keepNearest(std::vector<Met>& met, const Met& m) {
    for (Met& old : met) {
        if (old.collider == m.collider) {
            // Strictly less, so of two meetings at the same fraction the first one stays.
            if (m.fraction < old.fraction) old = m;
            return;
        }
    }
    met.push_back(m);
}

void sortHits(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // Ties are broken by collider key, so the result does not depend on the order in which
        // Bullet met the colliders. Start contacts, which all have distance 0, are therefore
        // ordered by key and not by depth.
        return a.collider.key() < b.collider.key();
    });
}

// Keeps the nearest ray hit. An accepted result lowers m_closestHitFraction, and Bullet then looks
// only for something nearer, so a later accepted result can overwrite met without a comparison.
class FirstRay : public btCollisionWorld::RayResultCallback {
  public:
    FirstRay(const WorldImpl& world, const QueryFilter& filter, const glm::vec3& direction)
        : world_(world), filter_(filter), direction_(direction) {
        m_flags = kRayFlags;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ObjectTag* tag = tagOf(proxy);
        // This judges the object as a whole. A compound that passes may still hold colliders the
        // filter refuses, which is why addSingleResult tests the resolved collider again.
        return tag != nullptr && objectPasses(world_, *tag, filter_);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool inWorld) override {
        const ColliderRecord* c = resolveShapeInfo(world_, r.m_collisionObject, r.m_localShapeInfo);
        // Returning the unchanged fraction keeps the ray at its current length, so a refused
        // collider does not hide what lies behind it.
        if (c == nullptr || !colliderPasses(*c, filter_)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        met.collider = c;
        met.fraction = r.m_hitFraction;
        met.normal = unitNormal(r.m_collisionObject, r.m_hitNormalLocal, inWorld, direction_);
        return r.m_hitFraction;
    }
    Met met;

  private:
    const WorldImpl& world_;
    const QueryFilter& filter_;
    glm::vec3 direction_;
};

// Collects the nearest ray hit of every collider that passes the filter. The closest fraction is
// never lowered, so Bullet keeps reporting along the full length, and keepNearest merges repeated
// meetings with one collider, such as several triangles of a mesh.
class AllRays : public btCollisionWorld::RayResultCallback {
  public:
    AllRays(const WorldImpl& world, const QueryFilter& filter, const glm::vec3& direction)
        : world_(world), filter_(filter), direction_(direction) {
        m_flags = kRayFlags;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ObjectTag* tag = tagOf(proxy);
        return tag != nullptr && objectPasses(world_, *tag, filter_);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool inWorld) override {
        const ColliderRecord* c = resolveShapeInfo(world_, r.m_collisionObject, r.m_localShapeInfo);
        if (c != nullptr && colliderPasses(*c, filter_)) {
            m_collisionObject = r.m_collisionObject;
            keepNearest(
                met,
                {c, r.m_hitFraction, unitNormal(r.m_collisionObject, r.m_hitNormalLocal, inWorld, direction_), {}});
        }
        return m_closestHitFraction;  // stays 1: keep looking
    }
    std::vector<Met> met;

  private:
    const WorldImpl& world_;
    const QueryFilter& filter_;
    glm::vec3 direction_;
};

/// Sweep results; skips colliders the shape started against, keeps the nearest (first)
/// or every collider (all).
class Sweep : public btCollisionWorld::ConvexResultCallback {
  public:
    Sweep(const WorldImpl& world, const QueryFilter& filter, const glm::vec3& direction,
          const std::vector<const ColliderRecord*>& skip, bool all)
        : world_(world), filter_(filter), direction_(direction), skip_(skip), all_(all) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ObjectTag* tag = tagOf(proxy);
        return tag != nullptr && objectPasses(world_, *tag, filter_);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool inWorld) override {
        const ColliderRecord* c = resolveShapeInfo(world_, r.m_hitCollisionObject, r.m_localShapeInfo);
        // A collider in skip_ is refused for the whole sweep, even if the shape would leave it and
        // meet it again further on. Refusals return the current fraction, so the cast goes on past
        // them.
        if (c == nullptr || !colliderPasses(*c, filter_) || std::find(skip_.begin(), skip_.end(), c) != skip_.end()) {
            return m_closestHitFraction;
        }
        // The hit point is used as it comes, without the object's transform, and toHit passes it
        // on as a world position.
        Met m{c, r.m_hitFraction, unitNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, inWorld, direction_),
              toGlm(r.m_hitPointLocal)};
        if (all_) {
            keepNearest(met, m);
            return m_closestHitFraction;
        }
        // Shortening the sweep here means later results are not farther, so met holds one entry at
        // most and the newest can replace it.
        m_closestHitFraction = r.m_hitFraction;
        met.assign(1, m);
        return r.m_hitFraction;
    }
    std::vector<Met> met;

  private:
    const WorldImpl& world_;
    const QueryFilter& filter_;
    glm::vec3 direction_;
    // Borrowed, like the filter: the caller's list has to outlive the callback.
    const std::vector<const ColliderRecord*>& skip_;
    bool all_;
};

// Passes on the contacts between a temporary probe object and the world's colliders, translated
// into the collider's point of view.
class Probe : public btCollisionWorld::ContactResultCallback {
  public:
    Probe(const WorldImpl& world, const QueryFilter& filter, const btCollisionObject* probe,
          const std::function<void(const ProbeContact&)>& visit)
        : world_(world), filter_(filter), probe_(probe), visit_(visit) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ObjectTag* tag = tagOf(proxy);
        return tag != nullptr && objectPasses(world_, *tag, filter_);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                             const btCollisionObjectWrapper* w1, int part1, int index1) override {
        // The probe can arrive as either side of the pair, so this decides which part, index and
        // surface point belong to the collider.
        const bool probeIsA = w0->getCollisionObject() == probe_;
        const btCollisionObject* other = probeIsA ? w1->getCollisionObject() : w0->getCollisionObject();
        const ColliderRecord* c = resolveCollider(world_, other, probeIsA ? part1 : part0, probeIsA ? index1 : index0);
        if (c == nullptr || !colliderPasses(*c, filter_)) return 0;
        ProbeContact contact;
        contact.collider = c;
        // The point lies on the collider's surface, not on the probe's.
        contact.point = toGlm(probeIsA ? cp.m_positionWorldOnB : cp.m_positionWorldOnA);
        // Bullet's normal points from B to A; ours from the collider to the probe.
        contact.normal = toGlm(probeIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
        contact.distance = cp.getDistance();
        // Runs once per contact point, so a collider touching at four points is visited four
        // times; a visitor that wants one result per collider has to merge them, as startContacts
        // does.
        visit_(contact);
        return 0;
    }

  private:
    const WorldImpl& world_;
    const QueryFilter& filter_;
    const btCollisionObject* probe_;
    const std::function<void(const ProbeContact&)>& visit_;
};

// A fraction of 0.25 over a distance of 8 gives a hit at 2. For a ray the point is then origin +
// direction * 2; for a sweep that sum is only where the shape's origin stops, so usePoint selects
// the contact point Bullet reported.
RaycastHit toHit(const Met& m, const glm::vec3& origin, const glm::vec3& direction, float distance, bool usePoint) {
    RaycastHit hit;
    describeHit(*m.collider, hit);
    hit.distance = m.fraction * distance;
    hit.point = usePoint ? m.point : origin + direction * hit.distance;
    hit.normal = m.normal;
    return hit;
}

/// Colliders touching the shape at its start, deepest contact of each first.
std::vector<ProbeContact> startContacts(WorldImpl& world, btConvexShape& shape, const btTransform& at,
                                        const QueryFilter& filter) {
    std::vector<ProbeContact> found;
    overlapShape(world, shape, at, filter, kTouchDistance, [&found](const ProbeContact& c) {
        for (ProbeContact& old : found) {
            if (old.collider == c.collider) {
                // Distances are negative in overlap, so the smaller one is the deeper: -0.03
                // replaces -0.01.
                if (c.distance < old.distance) old = c;
                return;
            }
        }
        found.push_back(c);
    });
    return found;
}

RaycastHit startHit(const ProbeContact& c) {
    RaycastHit hit;
    describeHit(*c.collider, hit);
    hit.point = c.point;
    hit.normal = c.normal;
    hit.distance = 0.0f;
    return hit;
}

void runSweep(WorldImpl& world, btConvexShape& shape, const btQuaternion& rotation, const glm::vec3& origin,
              const glm::vec3& direction, float distance, Sweep& callback) {
    // With no length to cast over, the callback stays empty and the caller finds no swept hit.
    // Start contacts are gathered before this and are not affected.
    if (distance <= 0.0f) return;
    // Both ends share one rotation, so the shape slides without turning.
    const btTransform from(rotation, toBt(origin));
    const btTransform to(rotation, toBt(origin + direction * distance));
    settleBounds(world);
    world.world.convexSweepTest(&shape, from, to, callback);
}

}  // namespace

// Fills in only who was hit; distance, point and normal are left to the caller.
void describeHit(const ColliderRecord& collider, RaycastHit& hit) {
    hit.collider = collider.id;
    hit.body = collider.body;
    hit.userData = collider.desc.userData;
}

bool rayFirst(WorldImpl& world, const glm::vec3& origin, const glm::vec3& direction, float distance,
              const QueryFilter& filter, RaycastHit& hit) {
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + direction * distance);
    settleBounds(world);
    FirstRay callback(world, filter, direction);
    world.world.rayTest(from, to, callback);
    // On a miss the caller's hit is left untouched, so its content counts only when the result is
    // true.
    if (callback.met.collider == nullptr) return false;
    hit = toHit(callback.met, origin, direction, distance, false);
    return true;
}

void rayAll(WorldImpl& world, const glm::vec3& origin, const glm::vec3& direction, float distance,
            const QueryFilter& filter, std::vector<RaycastHit>& hits) {
    hits.clear();
    settleBounds(world);
    AllRays callback(world, filter, direction);
    world.world.rayTest(toBt(origin), toBt(origin + direction * distance), callback);
    hits.reserve(callback.met.size());
    for (const Met& m : callback.met) hits.push_back(toHit(m, origin, direction, distance, false));
    sortHits(hits);
}

void overlapShape(WorldImpl& world, btCollisionShape& shape, const btTransform& at, const QueryFilter& filter,
                  float threshold, const std::function<void(const ProbeContact&)>& visit) {
    // The probe lives on the stack and is never added to the world, so the query leaves nothing to
    // remove afterwards. It borrows the shape, which has to stay alive for the call.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(at);
    settleBounds(world);
    Probe callback(world, filter, &probe, visit);
    // The largest gap still reported as a contact, so a positive threshold also finds colliders
    // that are near without touching.
    callback.m_closestDistanceThreshold = threshold;
    world.world.contactTest(&probe, callback);
}

bool sweepFirst(WorldImpl& world, btConvexShape& shape, const btQuaternion& rotation, const glm::vec3& origin,
                const glm::vec3& direction, float distance, const QueryFilter& filter, RaycastHit& hit) {
    // Bullet stops a sweep that starts in contact at fraction 0 with a point that means
    // nothing: find those contacts first with an overlap test and deal with them here.
    const std::vector<ProbeContact> start = startContacts(world, shape, btTransform(rotation, toBt(origin)), filter);
    if (filter.reportInitialOverlaps && !start.empty()) {
        // All start hits have distance 0, so depth has to choose between them: the smallest signed
        // distance wins.
        auto deepest = std::min_element(start.begin(), start.end(), [](const ProbeContact& a, const ProbeContact& b) {
            return a.distance < b.distance;
        });
        hit = startHit(*deepest);
        return true;
    }
    // Start contacts that are not to be reported are passed over, so a shape resting on a floor
    // can slide along it and still meet a wall ahead.
    std::vector<const ColliderRecord*> skip;
    for (const ProbeContact& c : start) skip.push_back(c.collider);
    Sweep callback(world, filter, direction, skip, false);
    runSweep(world, shape, rotation, origin, direction, distance, callback);
    if (callback.met.empty()) return false;
    hit = toHit(callback.met.front(), origin, direction, distance, true);
    return true;
}

// Takes a displacement instead of a direction and a distance: a delta of (3,0,4) becomes length 5
// and direction (0.6,0,0.8). There is no overlap test first, so reportInitialOverlaps plays no
// part and a collider touched at the start can come back at distance 0.
bool sweepNearest(WorldImpl& world, btConvexShape& shape, const glm::vec3& from, const glm::vec3& delta,
                  const QueryFilter& filter, RaycastHit& hit) {
    const float length = std::sqrt(glm::dot(delta, delta));
    // Written as a negated comparison so that a NaN length also returns false, which a test for
    // length <= 0 would let through to the division.
    if (!(length > 0.0f)) return false;
    const glm::vec3 direction = delta / length;
    // Needs a name because Sweep keeps a reference to it; a temporary would be gone before the
    // cast runs.
    const std::vector<const ColliderRecord*> none;
    Sweep callback(world, filter, direction, none, false);
    runSweep(world, shape, btQuaternion::getIdentity(), from, direction, length, callback);
    if (callback.met.empty()) return false;
    hit = toHit(callback.met.front(), from, direction, length, true);
    return true;
}

void sweepAll(WorldImpl& world, btConvexShape& shape, const btQuaternion& rotation, const glm::vec3& origin,
              const glm::vec3& direction, float distance, const QueryFilter& filter, std::vector<RaycastHit>& hits) {
    hits.clear();
    const std::vector<ProbeContact> start = startContacts(world, shape, btTransform(rotation, toBt(origin)), filter);
    std::vector<const ColliderRecord*> skip;
    for (const ProbeContact& c : start) {
        // Skipped whether or not it is reported. As both the start contacts and the swept meetings
        // are merged per collider, a collider appears at most once in hits.
        skip.push_back(c.collider);
        if (filter.reportInitialOverlaps) hits.push_back(startHit(c));
    }
    Sweep callback(world, filter, direction, skip, true);
    runSweep(world, shape, rotation, origin, direction, distance, callback);
    for (const Met& m : callback.met) hits.push_back(toHit(m, origin, direction, distance, true));
    // Sorting comes last because the swept meetings arrive in Bullet's order, not by distance.
    sortHits(hits);
}

}  // namespace ws::detail
