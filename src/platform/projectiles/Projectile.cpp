/*
 * Flies a shot one physics step at a time and resolves what it hits. Each step ages the shot,
 * bends its velocity, then casts a ray over the stretch ahead before moving there. A hit ends the
 * flight through strike(); otherwise age and distance decide when the object is removed.
 */
#include "platform/projectiles/Projectile.h"

#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/physics/scene/Ragdoll.h"

namespace ws {
namespace {

/// The scene object a ray hit: a collider's object, or the limb of a ragdoll.
GameObject* objectHit(const RaycastHit& hit) {
    // The low 32 bits fill the first id field and the high 32 bits the second, so whatever sets
    // userData must pack it the same way and name a Component.
    const ObjectId id{uint32_t(hit.userData & 0xFFFFFFFFu), uint32_t(hit.userData >> 32)};
    auto* owner = static_cast<Component*>(Object::lookup(id));
    if (owner == nullptr) return nullptr;
    if (auto* ragdoll = dynamic_cast<Ragdoll*>(owner)) return ragdoll->partOfBody(hit.body);
    return owner->gameObjectPtr();
}

}  // namespace

void Projectile::fixedUpdate() {
    if (hit_) return;
    PhysicsSystem* physics = PhysicsSystem::get();
    const float dt = Time::deltaTime();
    if (physics == nullptr || !(dt > 0.f)) return;
    PhysicsWorld& w = physics->physicsWorld();
    age_ += dt;
    velocity += w.gravity() * (gravityFactor * dt);
    const Vec3 from = transform().position();
    Vec3 step = velocity * dt;
    float length = glm::length(step);
    const float left = range - travelled_;
    // The last step is cut to the range left: with 0.5 m left, a 2 m step is scaled by 0.25.
    if (length > left) {
        step *= left / length;
        length = left;
    }
    if (length > 1e-6f) {
        physics->sync();  // the scene as it stands now, moved objects included
        QueryFilter filter;
        filter.layerMask = layerMask;
        filter.ignoreBody = ignoreBody;
        if (const std::optional<RaycastHit> hit = w.raycast(from, step, length, filter)) {
            // A hit that resolves to no object is ignored, and the shot flies its full step.
            if (GameObject* struck = objectHit(*hit)) {
                // Set before strike() so that a further step before the object goes returns at
                // once and cannot strike twice.
                hit_ = true;
                travelled_ += hit->distance;
                transform().setPosition(hit->point);
                strike(*struck, hit->body, hit->point, hit->normal);
                Component::world().remove(gameObject());
                return;
            }
        }
    }
    transform().setPositionAndRotation(from + step, lookRotation(velocity));
    travelled_ += length;
    if (age_ >= lifetime || travelled_ >= range - 1e-4f) Component::world().remove(gameObject());
}

void Projectile::strike(GameObject& struck, BodyId body, const Vec3& point, const Vec3& normal) {
    PhysicsWorld& w = PhysicsSystem::get()->physicsWorld();
    const float speed = glm::length(velocity);
    // Dividing by speed leaves only the direction, so the push does not depend on how fast the
    // shot flies.
    if (impactForce > 0.f && speed > 0.f && w.isValid(body) && w.bodyType(body) == BodyType::Dynamic)
        w.addForceAtPosition(body, velocity / speed * impactForce, point, ForceMode::Impulse);
    if (GameObject* effect = impactEffect.get()) {
        GameObject& copy = gameObject().scene()->instantiate(*effect, point, lookRotation(normal));
        Component::world().remove(copy, impactEffectLifetime);
    }
    // Last: the damage may remove or hide what was struck.
    const Ref<GameObject> target(&struck);
    if (!damageMessage.empty() && target) target->sendMessageUpwards(damageMessage, damage);
}

}  // namespace ws
