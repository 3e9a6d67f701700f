#include "platform/physics/detail/JointStore.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include <glm/gtc/constants.hpp>
#include <vector>

#include "platform/physics/detail/Convert.h"
#include "platform/physics/detail/WorldImpl.h"

namespace ws::detail {
namespace {

float radians(float degrees) {
    return degrees * glm::pi<float>() / 180.0f;
}

/// The Bullet body a joint holds on one side and its frame there: a static body has no
/// rigid body, so its side is Bullet's fixed body with the frame placed in the world.
struct Side {
    btRigidBody* rigid = nullptr;
    btTransform frame;
};

Side sideOf(const BodyRecord& body, const JointFrame& f) {
    const btTransform local = toBt(f.position, f.rotation);
    if (body.rigid) return {body.rigid.get(), local};
    return {&btTypedConstraint::getFixedBody(), body.transform * local};
}

/// Bullet turns a hinge about its frames' Z axis; ours turns about X.
btTransform hingeFrame(const btTransform& frame) {
    return frame * btTransform(btQuaternion(btVector3(0, 1, 0), glm::half_pi<float>()));
}

}  // namespace

JointId JointStore::add(WorldImpl& world, const JointDesc& desc) {
    auto record = std::make_unique<JointRecord>();
    record->desc = desc;
    JointRecord& joint = *record;
    joint.id = joints_.add(std::move(record));
    if (!desc.collideConnected) {
        // Bullet keeps joined rigid bodies apart itself, but not a static side (its joint
        // holds Bullet's fixed body, not the static colliders): the filter does it for both.
        ++joinedPairs_[pairKey(desc.bodyA.index, desc.bodyB.index)];
        ignoringBodies_.insert(desc.bodyA.index);
        ignoringBodies_.insert(desc.bodyB.index);
        dropPairs(world, desc.bodyA.index, desc.bodyB.index);
    }
    build(world, joint);
    return joint.id;
}

void JointStore::remove(WorldImpl& world, JointId id) {
    JointRecord* joint = joints_.get(id);
    if (joint == nullptr) return;
    takeDown(world, *joint);
    // What hung from the joint falls now, even if it had gone to sleep hanging.
    for (BodyId side : {joint->desc.bodyA, joint->desc.bodyB})
        if (BodyRecord* body = world.bodies.get(side); body && body->rigid && body->desc.type == BodyType::Dynamic)
            body->rigid->activate(true);
    if (!joint->desc.collideConnected) {
        const auto it = joinedPairs_.find(pairKey(joint->desc.bodyA.index, joint->desc.bodyB.index));
        if (it != joinedPairs_.end() && --it->second <= 0) joinedPairs_.erase(it);
    }
    joints_.remove(id);
}

void JointStore::build(WorldImpl& world, JointRecord& joint) {
    if (joint.constraint) return;
    const BodyRecord* a = world.bodies.get(joint.desc.bodyA);
    const BodyRecord* b = world.bodies.get(joint.desc.bodyB);
    if (a == nullptr || b == nullptr) return;
    // Between two bodies nothing moves there is nothing to hold (and Bullet would divide
    // by their zero inverse masses).
    if (a->desc.type != BodyType::Dynamic && b->desc.type != BodyType::Dynamic) return;
    if (a->isMoving() && !a->rigid) return;  // being rebuilt: made when it is back
    if (b->isMoving() && !b->rigid) return;
    const Side sa = sideOf(*a, joint.desc.frameA);
    const Side sb = sideOf(*b, joint.desc.frameB);
    const JointDesc& d = joint.desc;
    if (d.type == JointType::Hinge) {
        auto hinge =
            std::make_unique<btHingeConstraint>(*sa.rigid, *sb.rigid, hingeFrame(sa.frame), hingeFrame(sb.frame));
        // Bullet counts a hinge's angle against the right-hand turn about its axis.
        if (d.low <= d.high) hinge->setLimit(radians(-d.high), radians(-d.low));
        joint.constraint = std::move(hinge);
    } else {
        auto cone = std::make_unique<btConeTwistConstraint>(*sa.rigid, *sb.rigid, sa.frame, sb.frame);
        cone->setLimit(radians(d.swingZ), radians(d.swingY), radians(d.twist));
        joint.constraint = std::move(cone);
    }
    world.world.addConstraint(joint.constraint.get(), !d.collideConnected);
}

void JointStore::takeDown(WorldImpl& world, JointRecord& joint) {
    if (!joint.constraint) return;
    world.world.removeConstraint(joint.constraint.get());
    joint.constraint.reset();
}

void JointStore::detachBody(WorldImpl& world, uint32_t index) {
    if (joints_.size() == 0) return;
    joints_.forEach([&](JointRecord& j) {
        if (j.desc.bodyA.index == index || j.desc.bodyB.index == index) takeDown(world, j);
    });
}

void JointStore::attachBody(WorldImpl& world, uint32_t index) {
    if (joints_.size() == 0) return;
    joints_.forEach([&](JointRecord& j) {
        if (j.desc.bodyA.index == index || j.desc.bodyB.index == index) build(world, j);
    });
}

void JointStore::forgetBody(WorldImpl& world, uint32_t index) {
    if (joints_.size() != 0) {
        std::vector<JointId> gone;
        joints_.forEach([&](JointRecord& j) {
            if (j.desc.bodyA.index == index || j.desc.bodyB.index == index) gone.push_back(j.id);
        });
        for (JointId id : gone) remove(world, id);
    }
    if (ignoringBodies_.erase(index) != 0) {
        const auto touches = [index](uint64_t key) {
            return uint32_t(key >> 32) == index || uint32_t(key & 0xFFFFFFFFu) == index;
        };
        for (auto it = ignoredPairs_.begin(); it != ignoredPairs_.end();)
            it = touches(*it) ? ignoredPairs_.erase(it) : std::next(it);
        for (auto it = joinedPairs_.begin(); it != joinedPairs_.end();)
            it = touches(it->first) ? joinedPairs_.erase(it) : std::next(it);
    }
}

void JointStore::releaseAll(WorldImpl& world) {
    joints_.forEach([&](JointRecord& j) { takeDown(world, j); });
}

void JointStore::setIgnored(WorldImpl& world, uint32_t a, uint32_t b, bool ignore) {
    if (ignore) {
        ignoredPairs_.insert(pairKey(a, b));
        ignoringBodies_.insert(a);
        ignoringBodies_.insert(b);
        dropPairs(world, a, b);
    } else {
        // Pairs refused before are offered again when the broadphase next sees them move.
        ignoredPairs_.erase(pairKey(a, b));
    }
}

void JointStore::dropPairs(WorldImpl& world, uint32_t a, uint32_t b) {
    const auto objectsOf = [&](uint32_t index) {
        std::vector<btCollisionObject*> out;
        const BodyRecord* body = world.bodies.at(index);
        if (body == nullptr) return out;
        if (body->rigid) out.push_back(body->rigid.get());
        for (uint32_t c : body->colliders)
            if (const ColliderRecord* record = world.colliders.at(c); record && record->object)
                out.push_back(record->object.get());
        return out;
    };
    btOverlappingPairCache* pairs = world.world.getPairCache();
    for (btCollisionObject* oa : objectsOf(a))
        for (btCollisionObject* ob : objectsOf(b))
            if (oa->getBroadphaseHandle() && ob->getBroadphaseHandle())
                pairs->removeOverlappingPair(oa->getBroadphaseHandle(), ob->getBroadphaseHandle(), &world.dispatcher);
}

}  // namespace ws::detail
