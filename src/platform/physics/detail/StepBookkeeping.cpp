#include "platform/physics/detail/StepBookkeeping.h"

#include <cmath>
#include <limits>

#include "platform/physics/detail/BodyBuilder.h"
#include "platform/physics/detail/WorldImpl.h"

namespace ws::detail {
namespace {

glm::dvec3 toDouble(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// Gap to the next float above |x|.
double ulp(double x) {
    const float f = std::fabs(float(x));
    return double(std::nextafter(f, std::numeric_limits<float>::infinity()) - f);
}

/// Whether Bullet's float position is the exact path rounded (nothing pushed the body).
bool onPath(const btVector3& actual, const glm::dvec3& exact) {
    for (int axis = 0; axis < 3; ++axis) {
        const double tolerance = 2.5 * ulp(exact[axis]) + 1e-12;
        if (std::fabs(double(actual[axis]) - exact[axis]) > tolerance) return false;
    }
    return true;
}

}  // namespace

void beforeStep(WorldImpl& world) {
    for (uint32_t index : world.moving) {
        BodyRecord& body = *world.bodies.at(index);
        const btRigidBody& r = *body.rigid;
        body.stepLinearVelocity = r.getLinearVelocity();
        body.stepAngularVelocity = r.getAngularVelocity();
        if (body.desc.type != BodyType::Dynamic) continue;
        const btVector3& p = r.getWorldTransform().getOrigin();
        // Anyone who moved the body since (teleport, rebuild) restarts the exact path.
        const bool intact = body.preciseValid && float(body.precisePosition.x) == p.x() &&
                            float(body.precisePosition.y) == p.y() && float(body.precisePosition.z) == p.z();
        if (!intact) {
            body.precisePosition = toDouble(p);
            body.preciseValid = true;
        }
    }
}

/// Bodies the solver may have pushed this step: any solid contact disqualifies them from
/// the exact path (the push would be thrown away and deepen the overlap next step).
void markTouched(WorldImpl& world) {
    const int manifolds = world.dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = world.dispatcher.getManifoldByIndexInternal(m);
        if (manifold->getNumContacts() == 0) continue;
        const btCollisionObject* objects[2] = {manifold->getBody0(), manifold->getBody1()};
        if (!objects[0]->hasContactResponse() || !objects[1]->hasContactResponse()) continue;
        for (const btCollisionObject* object : objects) {
            const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
            if (tag == nullptr) continue;
            if (BodyRecord* body = world.bodies.at(tag->body)) body->preciseValid = false;
        }
    }
}

void afterStep(WorldImpl& world, float dt) {
    markTouched(world);
    for (uint32_t index : world.moving) {
        BodyRecord& body = *world.bodies.at(index);
        // A step never moves a kinematic body: it stands where its last move put it (every
        // move sets the motion state Bullet reads too), its bounds and triggers settled
        // before the step. Only what the solver moved needs its bounds again.
        if (body.desc.type == BodyType::Kinematic) continue;
        btRigidBody& r = *body.rigid;
        if (r.getActivationState() == ISLAND_SLEEPING) continue;
        if (body.preciseValid) {
            const glm::dvec3 exact = body.precisePosition + toDouble(r.getLinearVelocity()) * double(dt);
            btTransform& t = r.getWorldTransform();
            if (onPath(t.getOrigin(), exact)) {
                body.precisePosition = exact;
                const btVector3 rounded(float(exact.x), float(exact.y), float(exact.z));
                t.setOrigin(rounded);
                r.getInterpolationWorldTransform().setOrigin(rounded);
            } else {
                body.precisePosition = toDouble(t.getOrigin());
            }
        }
        // Touched bodies start a fresh exact path from where Bullet left them.
        if (!body.preciseValid) {
            body.precisePosition = toDouble(r.getWorldTransform().getOrigin());
            body.preciseValid = true;
        }
        world.world.updateSingleAabb(&r);
        if (!body.followers.empty()) placeColliderObjects(world, body);
    }
}

}  // namespace ws::detail
