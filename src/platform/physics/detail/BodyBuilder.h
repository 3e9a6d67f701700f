#pragma once

namespace ws::detail {

struct BodyRecord;
struct ColliderRecord;
struct WorldImpl;

/// Creates the Bullet objects of a body from its records and adds them to the world.
/// The body must have none yet (new, or after teardownBody).
void buildBody(WorldImpl& world, BodyRecord& body);

/// Takes a body's Bullet objects out of the world and frees them; the body's transform,
/// velocities and sleep state are kept in the record for the next buildBody.
void teardownBody(WorldImpl& world, BodyRecord& body);

/// teardownBody then buildBody: after a change Bullet cannot take in place (type,
/// colliders added or removed, enabled, trigger flag, layer). Counted in WorldImpl::rebuilds.
void rebuildBody(WorldImpl& world, BodyRecord& body);

/// A collider just appended to `body.colliders`: gives it its Bullet presence.
void attachCollider(WorldImpl& world, BodyRecord& body, ColliderRecord& collider);

/// A collider about to leave the body: takes its Bullet presence away and drops it from
/// `body.colliders`.
void detachCollider(WorldImpl& world, BodyRecord& body, ColliderRecord& collider);

/// A collider whose description changed (enabled, trigger, layer, offset).
void refreshCollider(WorldImpl& world, BodyRecord& body, ColliderRecord& collider);

/// A collider whose placement on its body (`collider.local`) changed. On a moving body it
/// moves where it is, without a rebuild: a compound child in its compound (the body's
/// bounds follow in settleBounds), a trigger as its own object. Only a lone shape that
/// leaves the body origin needs the body rebuilt (into a compound).
void moveCollider(WorldImpl& world, BodyRecord& body, ColliderRecord& collider);

/// Lists a kinematic body just moved or turned: its broadphase bounds and its triggers
/// follow in settleBounds, once however often it moved.
void markPoseStale(WorldImpl& world, BodyRecord& body);

/// Works out the bounds (and, for dynamic bodies, the inertia) of every body whose
/// compound children moved in place since the last call, and places the kinematic bodies
/// moved since: once per body however many of its children moved. Every step and query
/// calls it first.
void settleBounds(WorldImpl& world);

/// Puts every stand-alone collider object of the body (static colliders, triggers of a
/// moving body) where the body now is, and refreshes their broadphase bounds.
void placeColliderObjects(WorldImpl& world, BodyRecord& body);

/// Applies the body's drag, gravity flag, freeze flags, friction and restitution to its
/// rigid body (after a setter changed them).
void applyMotionSettings(WorldImpl& world, BodyRecord& body);

}  // namespace ws::detail
