/*
 * Runs the world as a whole: gravity, the layer table, the step itself and the read-only counters
 * and event lists. Its state sits in the WorldImpl behind impl_, which the body calls share. A
 * step settles pending bounds, does the pre-step work, advances Bullet once, does the post-step
 * work and then collects contacts, so the event lists describe the step just run. Gravity and
 * layer changes walk the existing bodies, because Bullet does not pass them on by itself.
 */
#include "platform/physics/PhysicsWorld.h"

#include <cmath>
#include <sstream>

#include "platform/base/LogSink.h"
#include "platform/physics/detail/BodyBuilder.h"
#include "platform/physics/detail/Convert.h"
#include "platform/physics/detail/StepBookkeeping.h"
#include "platform/physics/detail/WorldImpl.h"

namespace ws {

using detail::toBt;
using detail::toGlm;

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<detail::WorldImpl>()) {}

// Defaulted here and not in the header, because unique_ptr needs the complete WorldImpl to delete
// it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
    impl_->world.setGravity(toBt(gravity));
    // Bullet only tells awake bodies; sleeping ones are told and woken here.
    for (uint32_t index : impl_->moving) {
        detail::BodyRecord& body = *impl_->bodies.at(index);
        if (body.desc.type != BodyType::Dynamic || !body.desc.useGravity) continue;
        body.rigid->setGravity(toBt(gravity));
        body.rigid->activate(true);
    }
}

glm::vec3 PhysicsWorld::gravity() const {
    return toGlm(impl_->world.getGravity());
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    if (layerBit(a) == 0 || layerBit(b) == 0) {
        std::ostringstream line;
        line << "PhysicsWorld::setLayersCollide: layers " << a << ", " << b << " not in 0..31";
        log(line.str());
        return;
    }
    auto& m = impl_->layerMatrix;
    // Writes one direction of the pair. It runs both ways so the table stays symmetric and
    // layersCollide need read only row a: parting layers 2 and 5 clears bit 5 of row 2 and bit 2
    // of row 5.
    const auto set = [&](int row, int column) {
        if (collide) {
            m[size_t(row)] |= layerBit(column);
        } else {
            m[size_t(row)] &= ~layerBit(column);
        }
    };
    set(a, b);
    set(b, a);
    // The broadphase decided its pairs with the old table: re-add every object.
    for (uint32_t i = 0; i < impl_->bodies.capacity(); ++i) {
        // Slots can be empty, so the walk goes over the capacity and skips nulls.
        if (detail::BodyRecord* body = impl_->bodies.at(i)) detail::rebuildBody(*impl_, *body);
    }
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    if (layerBit(a) == 0 || layerBit(b) == 0) return false;
    return (impl_->layerMatrix[size_t(a)] & layerBit(b)) != 0;
}

void PhysicsWorld::step(float dt) {
    // Written as a negated test so that NaN is refused along with zero and negative steps;
    // isfinite adds infinity.
    if (!(dt > 0.0f) || !std::isfinite(dt)) {
        std::ostringstream line;
        line << "PhysicsWorld::step: ignored a step of " << dt << " s";
        log(line.str());
        return;
    }
    detail::settleBounds(*impl_);
    detail::beforeStep(*impl_);
    // One step of exactly dt: Bullet's own accumulator and interpolation stay out of it.
    impl_->world.stepSimulation(dt, 1, dt);
    detail::afterStep(*impl_, dt);
    impl_->contacts.collect(*impl_);
    ++impl_->steps;
}

uint64_t PhysicsWorld::stepCount() const {
    return impl_->steps;
}

PhysicsStats PhysicsWorld::stats() const {
    PhysicsStats out;
    out.steps = impl_->steps;
    out.bodyRebuilds = impl_->rebuilds;
    out.collidersMovedInPlace = impl_->childMoves;
    return out;
}

const std::vector<ContactEvent>& PhysicsWorld::contactEvents() const {
    return impl_->contacts.contacts();
}

const std::vector<TriggerEvent>& PhysicsWorld::triggerEvents() const {
    return impl_->contacts.triggers();
}

size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.size();
}

size_t PhysicsWorld::colliderCount() const {
    return impl_->colliders.size();
}

bool PhysicsWorld::isValid(BodyId body) const {
    return impl_->bodies.get(body) != nullptr;
}

bool PhysicsWorld::isValid(ColliderId collider) const {
    return impl_->colliders.get(collider) != nullptr;
}

}  // namespace ws
