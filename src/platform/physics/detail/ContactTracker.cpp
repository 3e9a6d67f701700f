/*
 * Turns Bullet's contact manifolds into begin, stay and end events for solid contacts and
 * triggers. `collect` has `gather` reduce the manifolds to one sorted entry per collider pair,
 * then `compare` walks that list beside the one from the previous call, and `emit` fills the event
 * lists. Both the merging of duplicates and the comparison rely on the same order, with the lower
 * collider id as side a. The current lists become the previous ones at the end, so `collect` has
 * to run once for each step whose changes are to be seen.
 */
#include "platform/physics/detail/ContactTracker.h"

#include <algorithm>
#include <tuple>

#include "platform/physics/detail/Convert.h"
#include "platform/physics/detail/HitResolver.h"
#include "platform/physics/detail/WorldImpl.h"

namespace ws::detail {
namespace {

ContactSide sideOf(const ColliderRecord& c) {
    return {c.id, c.body, c.desc.userData};
}

bool colliderLess(ColliderId x, ColliderId y) {
    return std::tie(x.index, x.generation) < std::tie(y.index, y.generation);
}

/// Velocity of the body's material at `point` when the step began.
btVector3 pointVelocity(const WorldImpl& world, BodyId id, const btVector3& point) {
    const BodyRecord* body = world.bodies.get(id);
    // A static body has no rigid body, so it counts as standing still, as does an id with no
    // record.
    if (body == nullptr || !body->rigid) return btVector3(0, 0, 0);
    const btRigidBody& r = *body->rigid;
    // A kinematic body's velocity is derived during the step itself, so read it now.
    const bool kinematic = body->desc.type == BodyType::Kinematic;
    // For a dynamic body the velocity from the start of the step is used, because the solver has
    // already changed the live one by the time contacts are read.
    const btVector3 linear = kinematic ? r.getLinearVelocity() : body->stepLinearVelocity;
    const btVector3 angular = kinematic ? r.getAngularVelocity() : body->stepAngularVelocity;
    // Spin adds angular × arm, with the arm taken from the body's origin, so a point away from the
    // centre of a turning body has its own velocity.
    return linear + angular.cross(point - r.getWorldTransform().getOrigin());
}

}  // namespace

// Orders by side a, then side b. It must agree with `same`: pairs that neither precede nor follow
// each other are the same pair, which `compare` takes for granted.
template <class P>
bool ContactTracker::before(const P& x, const P& y) {
    if (x.a.collider != y.a.collider) return colliderLess(x.a.collider, y.a.collider);
    return colliderLess(x.b.collider, y.b.collider);
}

template <class P>
bool ContactTracker::same(const P& x, const P& y) {
    return x.a.collider == y.a.collider && x.b.collider == y.b.collider;
}

// Fills `current_` and `currentTriggers_` from the manifolds as they stand now, sorted and with
// one entry per pair.
void ContactTracker::gather(const WorldImpl& world) {
    current_.clear();
    currentTriggers_.clear();
    constexpr size_t kNone = ~size_t(0);
    const int manifolds = world.dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = world.dispatcher.getManifoldByIndexInternal(m);
        size_t fromThisManifold = kNone;
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        if (manifold->getNumContacts() == 0) continue;
        // A trigger against another object of one collider (most often another trigger, as
        // a herd's senses are): every point names the same pair, and one that overlaps is
        // all the notice needs.
        const auto* t0 = static_cast<const ObjectTag*>(o0->getUserPointer());
        const auto* t1 = static_cast<const ObjectTag*>(o1->getUserPointer());
        // An object tagged `kNoCollider` does not name a single collider, so its points go through
        // the loop below, which resolves the collider point by point.
        if (t0 != nullptr && t1 != nullptr && (t0->trigger || t1->trigger) && t0->collider != kNoCollider &&
            t1->collider != kNoCollider) {
            const ColliderRecord* c0 = world.colliders.at(t0->collider);
            const ColliderRecord* c1 = world.colliders.at(t1->collider);
            if (c0 == nullptr || c1 == nullptr || c0 == c1) continue;
            bool overlapping = false;
            for (int p = 0; p < manifold->getNumContacts() && !overlapping; ++p)
                overlapping = manifold->getContactPoint(p).getDistance() <= 0.0f;
            if (!overlapping) continue;
            // Bullet may hand over the two objects in either order. Putting the lower id first
            // gives a pair the same key in every step; otherwise a swap would look like an end and
            // a new begin.
            const bool flip = colliderLess(c1->id, c0->id);
            const ColliderRecord& a = flip ? *c1 : *c0;
            const ColliderRecord& b = flip ? *c0 : *c1;
            // When both sides are triggers this flag is true, so the pair gives one event, with a
            // as the trigger and b as the other.
            currentTriggers_.push_back({sideOf(a), sideOf(b), a.desc.trigger});
            continue;
        }
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& pt = manifold->getContactPoint(p);
            const ColliderRecord* c0 = resolveCollider(world, o0, pt.m_partId0, pt.m_index0);
            const ColliderRecord* c1 = resolveCollider(world, o1, pt.m_partId1, pt.m_index1);
            if (c0 == nullptr || c1 == nullptr || c0 == c1) continue;
            const bool trigger = c0->desc.trigger || c1->desc.trigger;
            if (trigger) {
                // Triggers need real overlap or touch (distance 0 or less), without the
                // `kContactOffset` margin that solid contacts get below.
                if (pt.getDistance() > 0.0f) continue;
                const bool flip = colliderLess(c1->id, c0->id);
                const ColliderRecord& a = flip ? *c1 : *c0;
                const ColliderRecord& b = flip ? *c0 : *c1;
                // A trigger notice names only the pair, and the points of one manifold
                // name the same pair over and over: one entry per pair and manifold.
                if (fromThisManifold != kNone && currentTriggers_[fromThisManifold].a.collider == a.id &&
                    currentTriggers_[fromThisManifold].b.collider == b.id) {
                    continue;
                }
                fromThisManifold = currentTriggers_.size();
                currentTriggers_.push_back({sideOf(a), sideOf(b), a.desc.trigger});
                continue;
            }
            // A point still a little apart counts once the solver pushed on it: that is
            // the step of the impact, when the bodies would have met during the step.
            const bool touching = pt.getDistance() <= kContactOffset || pt.getAppliedImpulse() > 0.0f;
            if (!touching) continue;
            // Bullet's normal points from object 1 to object 0; ours from b to a.
            const bool flip = colliderLess(c1->id, c0->id);
            const ColliderRecord& a = flip ? *c1 : *c0;
            const ColliderRecord& b = flip ? *c0 : *c1;
            // The reported point lies on b's surface. Bullet's B side is object 1, so after a flip
            // b is object 0 and the point on A is the one to take.
            const btVector3& onB = flip ? pt.m_positionWorldOnA : pt.m_positionWorldOnB;
            Pair pair;
            pair.a = sideOf(a);
            pair.b = sideOf(b);
            pair.point = toGlm(onB);
            pair.normal = toGlm(flip ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB);
            // This is a's velocity as seen from b. With the normal from b to a, approach is
            // negative along it: a falling at 3 onto a resting b, normal up, gives -3.
            pair.relativeVelocity = toGlm(pointVelocity(world, a.body, onB) - pointVelocity(world, b.body, onB));
            pair.impulse = pt.getAppliedImpulse();
            pair.distance = pt.getDistance();
            current_.push_back(pair);
        }
    }
    // Sorting brings all points of a pair together, which the merge below needs since it compares
    // only with the last kept entry.
    std::sort(current_.begin(), current_.end(), before<Pair>);
    // Several points (or several manifolds of a compound) per pair: keep the deepest
    // point and the total impulse.
    size_t out = 0;
    for (size_t i = 0; i < current_.size(); ++i) {
        if (out > 0 && same<Pair>(current_[out - 1], current_[i])) {
            Pair& kept = current_[out - 1];
            // The sum is taken before `kept` may be overwritten. Impulses 2 at distance -0.01 and
            // 3 at -0.03 leave the second point's position, normal and velocity, with impulse 5.
            const float impulse = kept.impulse + current_[i].impulse;
            if (current_[i].distance < kept.distance) kept = current_[i];
            kept.impulse = impulse;
        } else {
            // Compacts in place: `out` never passes `i`, so no entry is overwritten before it is
            // read.
            current_[out++] = current_[i];
        }
    }
    current_.resize(out);
    std::sort(currentTriggers_.begin(), currentTriggers_.end(), before<TriggerPair>);
    currentTriggers_.erase(std::unique(currentTriggers_.begin(), currentTriggers_.end(), same<TriggerPair>),
                           currentTriggers_.end());
}

void ContactTracker::emit(const Pair& pair, ContactPhase phase) {
    ContactEvent e;
    e.phase = phase;
    e.a = pair.a;
    e.b = pair.b;
    e.point = pair.point;
    e.normal = pair.normal;
    e.relativeVelocity = pair.relativeVelocity;
    e.impulse = pair.impulse;
    contactEvents_.push_back(e);
}

void ContactTracker::emit(const TriggerPair& pair, ContactPhase phase) {
    TriggerEvent e;
    e.phase = phase;
    e.trigger = pair.aIsTrigger ? pair.a : pair.b;
    e.other = pair.aIsTrigger ? pair.b : pair.a;
    triggerEvents_.push_back(e);
}

// Merges two sorted lists without duplicates. With previous {P1, P3} and current {P1, P2}, P1 is
// in both and stays, P2 sorts before P3 and begins, then P3 is left over and ends.
template <class P>
void ContactTracker::compare(const std::vector<P>& previous, const std::vector<P>& current) {
    size_t i = 0, j = 0;
    while (i < previous.size() || j < current.size()) {
        if (j < current.size() && (i == previous.size() || before(current[j], previous[i]))) {
            emit(current[j++], ContactPhase::Begin);
        } else if (i < previous.size() && (j == current.size() || before(previous[i], current[j]))) {
            // An ended pair has no current entry, so its event carries the point, normal, velocity
            // and impulse from the last step it was touching.
            emit(previous[i++], ContactPhase::End);
        } else {
            emit(current[j++], ContactPhase::Stay);
            ++i;
        }
    }
}

// Events last only until the next call, which clears them, so they must be read before then.
void ContactTracker::collect(const WorldImpl& world) {
    gather(world);
    contactEvents_.clear();
    triggerEvents_.clear();
    compare(previous_, current_);
    compare(previousTriggers_, currentTriggers_);
    // Swapping avoids a copy and keeps both buffers' capacity. The old entries left in the current
    // lists are cleared by the next `gather`.
    previous_.swap(current_);
    previousTriggers_.swap(currentTriggers_);
}

}  // namespace ws::detail
