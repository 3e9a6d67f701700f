/*
 * Turns body and collider records into Bullet objects and keeps the two in step. On a static body
 * every enabled collider gets a collision object of its own; a moving body gets one rigid body for
 * its solid colliders plus a separate object for each enabled trigger. Most changes to a moving
 * body go through rebuildBody, where the teardown saves pose, velocities and sleep into the record
 * and the build reads them back. Offset and pose changes can avoid that: they queue the body in
 * world.staleBounds, and settleBounds must run later to bring bounds, inertia and triggers up to
 * date.
 */
#include "platform/physics/detail/BodyBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/base/LogSink.h"
#include "platform/physics/detail/WorldImpl.h"

namespace ws::detail {
namespace {

bool isIdentity(const btTransform& t) {
    // A quaternion and its negative are the same rotation, so w may be near 1 or near -1.
    return t.getOrigin().fuzzyZero() && std::fabs(std::fabs(t.getRotation().getW()) - 1.0f) < 1e-6f;
}

btVector3 inertiaOf(const btCollisionShape& shape, float mass) {
    btVector3 inertia(0, 0, 0);
    if (shape.isConvex() || shape.isCompound()) {
        shape.calculateLocalInertia(mass, inertia);
        return inertia;
    }
    // A mesh on a moving body: treat it as its bounding box.
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 e = (hi - lo) * 0.5f;
    // The inertia of a solid box in half extents: m/3 times the sum of the squares of the other
    // two axes. Mass 3 and half extents (1, 2, 3) give (13, 10, 5).
    return btVector3(e.y() * e.y() + e.z() * e.z(), e.x() * e.x() + e.z() * e.z(), e.x() * e.x() + e.y() * e.y()) *
           (mass / 3.0f);
}

// Makes the separate Bullet object of one collider: with follower set for a trigger on a moving
// body, without it for a collider on a static one. The record owns the object, while Bullet keeps
// raw pointers to it, its shape and its tag, so it has to be taken out of the world before the
// record goes.
void addOwnObject(WorldImpl& world, BodyRecord& body, ColliderRecord& c, bool follower) {
    c.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.object;
    o.setCollisionShape(c.shape);
    const btTransform at = body.worldTransform() * c.local;
    o.setWorldTransform(at);
    // Keeping both transforms equal leaves no difference between them that could be read as
    // motion.
    o.setInterpolationWorldTransform(at);
    int flags = follower ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // Bullet still finds contacts for such an object but does not push anything apart.
    if (c.desc.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.setFriction(body.desc.friction);
    o.setRestitution(body.desc.restitution);
    // Static objects sleep for good: Bullet then never refreshes their bounds or tests two
    // of them against each other. Followers are moved by us and must stay awake.
    o.forceActivationState(follower ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    const uint32_t bit = layerBit(c.desc.layer);
    c.tag = ObjectTag{bit, world.collidesWith(bit), body.desc.type, c.desc.trigger, false, body.id.index, c.id.index};
    o.setUserPointer(&c.tag);
    // The mask of -1 has every bit set, so it shuts out no group; the layers this collider meets
    // are carried in the tag.
    world.world.addCollisionObject(&o, int(bit), -1);
    if (!follower) ++world.staticRevision;
}

void buildStatic(WorldImpl& world, BodyRecord& body) {
    for (uint32_t index : body.colliders) {
        ColliderRecord& c = *world.colliders.at(index);
        // A disabled collider simply has no object; refreshCollider makes one when it is enabled.
        if (c.desc.enabled) addOwnObject(world, body, c, false);
    }
}

/// The shape holding a moving body's solid colliders.
btCollisionShape* solidShape(WorldImpl& world, BodyRecord& body) {
    for (uint32_t index : body.colliders) {
        ColliderRecord& c = *world.colliders.at(index);
        if (!c.desc.enabled || c.desc.trigger) continue;
        if (c.desc.shape == ColliderShape::Terrain) {
            log("PhysicsWorld: a terrain collider only works on a static body; left out");
            continue;
        }
        // Checked here again although addCollider refuses a second solid mesh, because a mesh that
        // was added disabled or as a trigger can be made solid later. The first one in the list
        // wins.
        if (c.desc.shape == ColliderShape::Mesh) {
            if (body.meshChild >= 0) {
                log("PhysicsWorld: a moving body takes one mesh collider; extra left out");
                continue;
            }
            body.meshChild = int(body.children.size());
        }
        // The index equals the child's place in the compound, because the loop below adds children
        // in this same order. Box, trigger, sphere get 0, -1 and 1; the -1 is set by buildBody.
        c.childIndex = int(body.children.size());
        body.children.push_back(index);
    }
    if (body.children.empty()) {
        // A rigid body needs some shape even without solid colliders. A set emptyShape also tells
        // bodyInertia and applyMotionSettings that there are no real bounds to work from.
        body.emptyShape = std::make_unique<btEmptyShape>();
        return body.emptyShape.get();
    }
    ColliderRecord& first = *world.colliders.at(body.children.front());
    // A lone shape at the body's origin is used directly, without a compound around it. Once it
    // gets an offset, moveCollider has to rebuild the body.
    if (body.children.size() == 1 && isIdentity(first.local)) return first.shape;
    // The first argument turns on the compound's own bounding tree; the second reserves room for
    // the children.
    body.compound = std::make_unique<btCompoundShape>(true, int(body.children.size()));
    for (uint32_t index : body.children) {
        ColliderRecord& c = *world.colliders.at(index);
        body.compound->addChildShape(c.local, c.shape);
    }
    return body.compound.get();
}

// Bullet takes a mass of 0 to mean a body that forces do not move, so a dynamic body with a mass
// that is not positive gets 1 instead.
float massOf(const BodyRecord& body) {
    if (body.desc.type != BodyType::Dynamic) return 0.0f;
    return body.desc.mass > 0.0f ? body.desc.mass : 1.0f;
}

btVector3 bodyInertia(const BodyRecord& body, const btCollisionShape& shape) {
    if (body.desc.type != BodyType::Dynamic) return btVector3(0, 0, 0);
    const float mass = massOf(body);
    // Bullet reads an inertia of 0 as "cannot be turned". A body without solid colliders therefore
    // gets a tenth of its mass on each axis, 0.5 for a mass of 5.
    return body.emptyShape ? btVector3(1, 1, 1) * (0.1f * mass) : inertiaOf(shape, mass);
}

void buildMoving(WorldImpl& world, BodyRecord& body) {
    btCollisionShape* shape = solidShape(world, body);
    const bool dynamic = body.desc.type == BodyType::Dynamic;
    const float mass = massOf(body);
    const btVector3 inertia = bodyInertia(body, *shape);
    // The motion state is made before the body, which takes its starting pose from it, and must
    // outlive it because Bullet keeps only the pointer.
    body.motion = std::make_unique<KinematicMotionState>(body.transform);
    btRigidBody::btRigidBodyConstructionInfo info(mass, body.motion.get(), shape, inertia);
    body.rigid = std::make_unique<btRigidBody>(info);
    btRigidBody& r = *body.rigid;
    r.setInterpolationWorldTransform(body.transform);

    uint32_t layers = 0;
    // The one rigid body stands for all its solid colliders, so its tag carries their layers
    // joined together and names no single collider.
    for (uint32_t index : body.children) layers |= layerBit(world.colliders.at(index)->desc.layer);
    body.tag = ObjectTag{
        layers, world.collidesWith(layers), body.desc.type, false, body.children.empty(), body.id.index, kNoCollider};
    r.setUserPointer(&body.tag);
    if (!dynamic) {
        r.setCollisionFlags(r.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    // The kinematic and gravity flags are set before the body is added, because addRigidBody hands
    // out the world's gravity according to them.
    if (!body.desc.useGravity) r.setFlags(r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // A body without solid colliders has no layer bits. A group of 0 can pass no group-and-mask
    // test, so it is added with bit 1 and marked as empty in the tag.
    world.world.addRigidBody(&r, int(layers != 0 ? layers : 1u), -1);
    applyMotionSettings(world, body);

    if (dynamic) {
        // The factors were set by applyMotionSettings just above. Multiplying by them keeps a
        // saved velocity from bringing back motion on a frozen axis.
        r.setLinearVelocity(body.savedLinearVelocity * r.getLinearFactor());
        r.setAngularVelocity(body.savedAngularVelocity * r.getAngularFactor());
        r.forceActivationState(body.savedAsleep ? ISLAND_SLEEPING : ACTIVE_TAG);
    } else {
        // Kinematic bodies must not fall asleep, or Bullet would stop picking up their motion.
        r.forceActivationState(DISABLE_DEACTIVATION);
    }
    for (uint32_t index : body.colliders) {
        ColliderRecord& c = *world.colliders.at(index);
        if (c.desc.enabled && c.desc.trigger) {
            addOwnObject(world, body, c, true);
            // Listing the trigger as a follower is what lets placeColliderObjects move it along
            // with the body.
            body.followers.push_back(index);
        }
    }
    world.addMoving(body);
}

}  // namespace

// Expects that nothing of the body is in Bullet yet. Clearing the stale flags also cancels a
// pending entry in world.staleBounds: settleBounds finds neither flag set and passes over it.
void buildBody(WorldImpl& world, BodyRecord& body) {
    body.boundsStale = false;  // a new compound is built from where its children are now
    body.poseStale = false;    // and its bounds and triggers from where the body is
    body.children.clear();
    body.followers.clear();
    body.meshChild = -1;
    // Colliders that are disabled, triggers or left out keep this -1, which tells moveCollider
    // that the rigid body holds no child for them.
    for (uint32_t index : body.colliders) world.colliders.at(index)->childIndex = -1;
    if (body.isMoving()) {
        buildMoving(world, body);
    } else {
        buildStatic(world, body);
    }
    body.preciseValid = false;
    // Joints come last, since they can only be tied to a rigid body that exists.
    world.joints.attachBody(world, body.id.index);
}

void teardownBody(WorldImpl& world, BodyRecord& body) {
    // Joints go first, because a Bullet constraint refers to the rigid bodies it connects and must
    // not outlast them.
    world.joints.detachBody(world, body.id.index);
    for (uint32_t index : body.colliders) {
        ColliderRecord& c = *world.colliders.at(index);
        if (c.object) {
            // The world holds a raw pointer, so the object is taken out of it before it is freed.
            world.world.removeCollisionObject(c.object.get());
            c.object.reset();
        }
        c.childIndex = -1;
    }
    if (body.rigid) {
        btRigidBody& r = *body.rigid;
        // Bullet has the newest state of a moving body, so it is copied into the record before the
        // rigid body goes. A static body has no rigid body and keeps its transform as it is.
        body.transform = r.getWorldTransform();
        body.savedLinearVelocity = r.getLinearVelocity();
        body.savedAngularVelocity = r.getAngularVelocity();
        body.savedAsleep = r.getActivationState() == ISLAND_SLEEPING;
        world.world.removeRigidBody(&r);
        body.rigid.reset();
    }
    // The shapes and the motion state are freed only now that the rigid body pointing at them is
    // gone. The compound does not own its children; their shapes stay with the colliders.
    body.compound.reset();
    body.emptyShape.reset();
    body.motion.reset();
    body.children.clear();
    body.followers.clear();
    body.meshChild = -1;
    world.removeMoving(body);
}

void rebuildBody(WorldImpl& world, BodyRecord& body) {
    ++world.rebuilds;
    teardownBody(world, body);
    buildBody(world, body);
}

// The collider must already be in body.colliders, because a moving body picks it up only through
// the rebuild's walk. A static body just gains one object, and its other colliders are left alone.
void attachCollider(WorldImpl& world, BodyRecord& body, ColliderRecord& collider) {
    if (body.isMoving()) {
        rebuildBody(world, body);
    } else if (collider.desc.enabled) {
        addOwnObject(world, body, collider, false);
    }
}

void detachCollider(WorldImpl& world, BodyRecord& body, ColliderRecord& collider) {
    // The object is removed before the index leaves the list: the teardown inside the rebuild
    // walks that list and would no longer find it.
    if (collider.object) {
        world.world.removeCollisionObject(collider.object.get());
        collider.object.reset();
    }
    auto& list = body.colliders;
    list.erase(std::remove(list.begin(), list.end(), collider.id.index), list.end());
    if (body.isMoving()) rebuildBody(world, body);
}

// Makes the collider's Bullet side anew from its record. On a moving body a single collider
// affects the shared shape, the inertia and the joined layers, so the whole body is rebuilt; on a
// static one replacing its own object is enough.
void refreshCollider(WorldImpl& world, BodyRecord& body, ColliderRecord& collider) {
    if (body.isMoving()) {
        rebuildBody(world, body);
        return;
    }
    if (collider.object) {
        world.world.removeCollisionObject(collider.object.get());
        collider.object.reset();
    }
    if (collider.desc.enabled) addOwnObject(world, body, collider, false);
}

// Takes the cheapest way to a new offset. collider.local must already hold the new placement. A
// static collider gets a new object, a trigger's object is moved at once, a compound child is
// moved now with its bounds left for later, and a lone shape leaving the origin forces a rebuild.
void moveCollider(WorldImpl& world, BodyRecord& body, ColliderRecord& collider) {
    if (!body.isMoving()) {
        refreshCollider(world, body, collider);
        return;
    }
    if (collider.object) {
        // A trigger following the body: its own object goes to the new place.
        const btTransform at = body.worldTransform() * collider.local;
        collider.object->setWorldTransform(at);
        collider.object->setInterpolationWorldTransform(at);
        world.world.updateSingleAabb(collider.object.get());
        ++world.childMoves;
        return;
    }
    if (collider.childIndex < 0) return;  // not in Bullet (disabled): placed when it comes back
    if (body.compound) {
        // Moving one child refreshes its leaf in the compound's own tree; the compound's
        // bounds and the body's broadphase entry wait for settleBounds, once per body.
        body.compound->updateChildTransform(collider.childIndex, collider.local, false);
        ++world.childMoves;
        if (!body.boundsStale) {
            body.boundsStale = true;
            // Either flag means that the body is already queued, so its index is added only while
            // both were clear. Moving three children between two settles gives one entry.
            if (!body.poseStale) world.staleBounds.push_back(body.id.index);
        }
        return;
    }
    // The body's one shape sits at its origin as the body's own shape: away from the
    // origin it has to go into a compound.
    if (!isIdentity(collider.local)) rebuildBody(world, body);
}

// Defers the broadphase update and the moving of triggers to settleBounds. Repeated calls before
// then cost one flag test.
void markPoseStale(WorldImpl& world, BodyRecord& body) {
    if (body.poseStale) return;
    body.poseStale = true;
    if (!body.boundsStale) world.staleBounds.push_back(body.id.index);
}

void settleBounds(WorldImpl& world) {
    if (world.staleBounds.empty()) return;
    // A herd's bodies lie all over memory: the records a few bodies ahead, and then their
    // Bullet objects, are asked for early, so the walk does not wait on each in turn.
    constexpr size_t kAhead = 4;
    const std::vector<uint32_t>& stale = world.staleBounds;
    for (size_t i = 0; i < stale.size(); ++i) {
        // With kAhead = 4, the step at i = 0 asks for record 8 and for the Bullet objects of body
        // 4, whose record was asked for four steps earlier. The hints change timing only, not
        // results.
        if (i + 2 * kAhead < stale.size()) __builtin_prefetch(world.bodies.at(stale[i + 2 * kAhead]));
        if (i + kAhead < stale.size())
            if (const BodyRecord* ahead = world.bodies.at(stale[i + kAhead]); ahead && ahead->rigid) {
                __builtin_prefetch(ahead->rigid.get());
                if (!ahead->followers.empty()) __builtin_prefetch(world.colliders.at(ahead->followers.front()));
            }
        const uint32_t index = stale[i];
        BodyRecord* body = world.bodies.at(index);
        if (body == nullptr || (!body->boundsStale && !body->poseStale)) continue;  // gone, or rebuilt since
        // The flags are copied and then cleared, so that the work below can still tell which kind
        // of change it has to settle.
        const bool children = body->boundsStale;
        const bool pose = body->poseStale;
        body->boundsStale = false;
        body->poseStale = false;
        if (!body->rigid) continue;
        if (children && body->compound) {
            // This must come before bodyInertia, because Bullet derives a compound's inertia from
            // its local bounds.
            body->compound->recalculateLocalAabb();
            if (body->desc.type == BodyType::Dynamic) {
                // As a rebuild would: the inertia (and the swept-sphere size) follow the shape.
                btRigidBody& r = *body->rigid;
                r.setMassProps(massOf(*body), bodyInertia(*body, *body->compound));
                // setMassProps changes the inertia in the body's own axes; this carries it over to
                // world axes at the current rotation.
                r.updateInertiaTensor();
                applyMotionSettings(world, *body);
            }
        } else if (!pose) {
            continue;
        }
        world.world.updateSingleAabb(body->rigid.get());
        // Triggers are placed only when the body itself moved. One whose own offset changed was
        // already moved by moveCollider.
        if (pose) placeColliderObjects(world, *body);
    }
    // The loop reads this vector through a reference, so nothing called inside it may add to the
    // queue.
    world.staleBounds.clear();
}

void placeColliderObjects(WorldImpl& world, BodyRecord& body) {
    const btTransform t = body.worldTransform();
    if (!body.isMoving()) ++world.staticRevision;
    // On a moving body only its triggers have objects of their own, and those are listed
    // as followers: a herd's bodies move every step, their hit zones need no walk.
    const std::vector<uint32_t>& owners = body.isMoving() ? body.followers : body.colliders;
    for (uint32_t index : owners) {
        ColliderRecord& c = *world.colliders.at(index);
        // Disabled colliders on a static body are in the list but have no object to place.
        if (!c.object) continue;
        const btTransform at = t * c.local;
        c.object->setWorldTransform(at);
        c.object->setInterpolationWorldTransform(at);
        world.world.updateSingleAabb(c.object.get());
    }
}

// Copies the body's settings to its Bullet objects, and can be run again on a live body. Without a
// rigid body only the colliders' own objects are touched.
void applyMotionSettings(WorldImpl& world, BodyRecord& body) {
    const BodyDesc& d = body.desc;
    for (uint32_t index : body.colliders) {
        ColliderRecord& c = *world.colliders.at(index);
        if (c.object) {
            c.object->setFriction(d.friction);
            c.object->setRestitution(d.restitution);
        }
    }
    if (!body.rigid) return;
    btRigidBody& r = *body.rigid;
    // Bullet scales velocity by (1 - damping)^dt each step; 1 - exp(-drag) turns that into
    // exp(-drag·dt), a decay that does not depend on how the time is cut into steps.
    r.setDamping(1.0f - std::exp(-std::max(0.0f, d.drag)), 1.0f - std::exp(-std::max(0.0f, d.angularDrag)));
    // A frozen axis gets factor 0, a free one 1: freezing only position Y gives a linear factor of
    // (1, 0, 1).
    const auto axis = [&](uint8_t flag) { return (d.freeze & flag) ? 0.0f : 1.0f; };
    r.setLinearFactor(btVector3(axis(FreezePositionX), axis(FreezePositionY), axis(FreezePositionZ)));
    r.setAngularFactor(btVector3(axis(FreezeRotationX), axis(FreezeRotationY), axis(FreezeRotationZ)));
    if (d.type == BodyType::Dynamic) {
        // The factors hold back forces and impulses applied from now on, not speed the body
        // already has, so that is removed by hand.
        r.setLinearVelocity(r.getLinearVelocity() * r.getLinearFactor());
        r.setAngularVelocity(r.getAngularVelocity() * r.getAngularFactor());
    }
    r.setFriction(d.friction);
    r.setRestitution(d.restitution);
    if (d.useGravity) {
        r.setFlags(r.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // Changing the flag does not touch the gravity already stored in the body, so it is set
        // along with the flag in both branches.
        r.setGravity(world.world.getGravity());
    } else {
        r.setFlags(r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        r.setGravity(btVector3(0, 0, 0));
    }
    if (d.continuousCollision && d.type == BodyType::Dynamic && !body.emptyShape) {
        btVector3 lo, hi;
        r.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * 0.5f;
        // A body that moves further than its smallest half extent in one step is swept with a
        // sphere slightly smaller than that. Half extents of (1, 0.5, 2) give a threshold of 0.5
        // and a radius of 0.45.
        const float smallest = std::min({half.x(), half.y(), half.z()});
        r.setCcdMotionThreshold(smallest);
        r.setCcdSweptSphereRadius(smallest * 0.9f);
    } else {
        // A threshold of 0 switches the sweep off, so turning the setting off also clears what an
        // earlier call had set.
        r.setCcdMotionThreshold(0.0f);
        r.setCcdSweptSphereRadius(0.0f);
    }
}

}  // namespace ws::detail
