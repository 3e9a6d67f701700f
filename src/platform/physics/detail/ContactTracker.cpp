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
    if (body == nullptr || !body->rigid) return btVector3(0, 0, 0);
    const btRigidBody& r = *body->rigid;
    // A kinematic body's velocity is derived during the step itself, so read it now.
    const bool kinematic = body->desc.type == BodyType::Kinematic;
    const btVector3 linear = kinematic ? r.getLinearVelocity() : body->stepLinearVelocity;
    const btVector3 angular = kinematic ? r.getAngularVelocity() : body->stepAngularVelocity;
    return linear + angular.cross(point - r.getWorldTransform().getOrigin());
}

}  // namespace

bool ContactTracker::before(const Pair& x, const Pair& y) {
    if (x.trigger != y.trigger) return x.trigger < y.trigger;
    if (x.a.collider != y.a.collider) return colliderLess(x.a.collider, y.a.collider);
    return colliderLess(x.b.collider, y.b.collider);
}

bool ContactTracker::same(const Pair& x, const Pair& y) {
    return x.trigger == y.trigger && x.a.collider == y.a.collider && x.b.collider == y.b.collider;
}

void ContactTracker::gather(const WorldImpl& world) {
    current_.clear();
    const int manifolds = world.dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = world.dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& pt = manifold->getContactPoint(p);
            const ColliderRecord* c0 = resolveCollider(world, o0, pt.m_partId0, pt.m_index0);
            const ColliderRecord* c1 = resolveCollider(world, o1, pt.m_partId1, pt.m_index1);
            if (c0 == nullptr || c1 == nullptr || c0 == c1) continue;
            const bool trigger = c0->desc.trigger || c1->desc.trigger;
            // A point still a little apart counts once the solver pushed on it: that is
            // the step of the impact, when the bodies would have met during the step.
            const bool touching = trigger ? pt.getDistance() <= 0.0f
                                          : (pt.getDistance() <= kContactOffset || pt.getAppliedImpulse() > 0.0f);
            if (!touching) continue;
            // Bullet's normal points from object 1 to object 0; ours from b to a.
            const bool flip = colliderLess(c1->id, c0->id);
            const ColliderRecord& a = flip ? *c1 : *c0;
            const ColliderRecord& b = flip ? *c0 : *c1;
            const btVector3& onB = flip ? pt.m_positionWorldOnA : pt.m_positionWorldOnB;
            Pair pair;
            pair.trigger = trigger;
            pair.aIsTrigger = a.desc.trigger;
            pair.a = sideOf(a);
            pair.b = sideOf(b);
            pair.point = toGlm(onB);
            pair.normal = toGlm(flip ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB);
            pair.relativeVelocity = toGlm(pointVelocity(world, a.body, onB) - pointVelocity(world, b.body, onB));
            pair.impulse = pt.getAppliedImpulse();
            pair.distance = pt.getDistance();
            current_.push_back(pair);
        }
    }
    std::sort(current_.begin(), current_.end(), before);
    // Several points (or several manifolds of a compound) per pair: keep the deepest
    // point and the total impulse.
    size_t out = 0;
    for (size_t i = 0; i < current_.size(); ++i) {
        if (out > 0 && same(current_[out - 1], current_[i])) {
            Pair& kept = current_[out - 1];
            const float impulse = kept.impulse + current_[i].impulse;
            if (current_[i].distance < kept.distance) kept = current_[i];
            kept.impulse = impulse;
        } else {
            current_[out++] = current_[i];
        }
    }
    current_.resize(out);
}

void ContactTracker::emit(const Pair& pair, ContactPhase phase) {
    if (pair.trigger) {
        TriggerEvent e;
        e.phase = phase;
        e.trigger = pair.aIsTrigger ? pair.a : pair.b;
        e.other = pair.aIsTrigger ? pair.b : pair.a;
        triggerEvents_.push_back(e);
        return;
    }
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

void ContactTracker::collect(const WorldImpl& world) {
    gather(world);
    contactEvents_.clear();
    triggerEvents_.clear();
    size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j < current_.size() && (i == previous_.size() || before(current_[j], previous_[i]))) {
            emit(current_[j++], ContactPhase::Begin);
        } else if (i < previous_.size() && (j == current_.size() || before(previous_[i], current_[j]))) {
            emit(previous_[i++], ContactPhase::End);
        } else {
            emit(current_[j++], ContactPhase::Stay);
            ++i;
        }
    }
    previous_.swap(current_);
}

}  // namespace ws::detail
