// PhysicsWorld: joints between bodies and body pairs kept apart.
#include "platform/base/LogSink.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/WorldImpl.h"

namespace ws {

using detail::BodyRecord;

JointId PhysicsWorld::addJoint(const JointDesc& desc) {
    if (impl_->body(desc.bodyA, "addJoint") == nullptr || impl_->body(desc.bodyB, "addJoint") == nullptr) return {};
    // The ids are compared after both bodies are known to exist, so this message is about a real
    // body named twice.
    if (desc.bodyA == desc.bodyB) {
        log("PhysicsWorld::addJoint: a joint needs two different bodies");
        return {};
    }
    return impl_->joints.add(*impl_, desc);
}

void PhysicsWorld::removeJoint(JointId joint) {
    if (impl_->joints.get(joint) == nullptr) {
        log("PhysicsWorld::removeJoint: no such joint");
        return;
    }
    impl_->joints.remove(*impl_, joint);
}

bool PhysicsWorld::isValid(JointId joint) const {
    return impl_->joints.get(joint) != nullptr;
}

size_t PhysicsWorld::jointCount() const {
    return impl_->joints.size();
}

// A joint can be valid and still inactive: its record exists, but the constraint pointer in it is
// empty. An unknown id gives false as well.
bool PhysicsWorld::isJointActive(JointId joint) const {
    const detail::JointRecord* record = impl_->joints.get(joint);
    return record && record->constraint;
}

void PhysicsWorld::setIgnoreCollision(BodyId a, BodyId b, bool ignore) {
    BodyRecord* ra = impl_->body(a, "setIgnoreCollision");
    BodyRecord* rb = impl_->body(b, "setIgnoreCollision");
    // Only the index part of each id is passed on, so both ids must be resolved to live bodies
    // first. A body paired with itself is dropped without a message.
    if (ra == nullptr || rb == nullptr || a == b) return;
    impl_->joints.setIgnored(*impl_, a.index, b.index, ignore);
}

bool PhysicsWorld::ignoresCollision(BodyId a, BodyId b) const {
    // A missing body on either side reads as "not ignored".
    if (!isValid(a) || !isValid(b)) return false;
    return impl_->joints.ignoredByGame(a.index, b.index);
}

}  // namespace ws
