#include "platform/projectiles/ProjectileLauncher.h"

#include "platform/audio/scene/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/scene/Rigidbody.h"
#include "platform/projectiles/Projectile.h"

namespace ws {

WS_DEFINE_OPERATIONS(ProjectileLauncher, t.add("Fire", &ProjectileLauncher::Fire);)

namespace {
/// A hair of game time, so a shot due at 0.2 s is not refused at 0.19999999.
constexpr double kEarly = 1e-6;
}  // namespace

bool ProjectileLauncher::ready() const {
    return rate > 0.f && Time::time() + kEarly >= nextShot_;
}

GameObject* ProjectileLauncher::fire() {
    if (!ready()) return nullptr;
    const double now = Time::time();
    const double interval = 1.0 / double(rate);
    // Held down, shots keep their cadence even when frames do not divide it; after a pause
    // the next one is a full interval after this.
    nextShot_ = (now - nextShot_ < interval) ? nextShot_ + interval : now + interval;

    const Transform& from = muzzle ? muzzle->transform() : transform();
    const Vec3 position = from.position();
    const Quat rotation = from.rotation();
    Scene& scene = *gameObject().scene();
    GameObject* shot = nullptr;
    if (GameObject* look = projectile.get()) {
        shot = &scene.instantiate(*look, position, rotation);
    } else {
        shot = &scene.createObject("Projectile");
        shot->transform().setPositionAndRotation(position, rotation);
    }
    Projectile* flight = shot->getComponent<Projectile>();
    if (flight == nullptr) flight = &shot->addComponent<Projectile>();
    flight->velocity = from.forward() * speed;
    flight->gravityFactor = gravityFactor;
    flight->damage = damage;
    flight->damageMessage = damageMessage;
    flight->layerMask = layerMask;
    flight->impactForce = impactForce;
    flight->lifetime = lifetime;
    flight->range = range;
    flight->impactEffect = impactEffect;
    flight->impactEffectLifetime = impactEffectLifetime;
    if (const Rigidbody* own = gameObject().getComponentInParent<Rigidbody>()) flight->ignoreBody = own->physicsId();
    // However the shot ends, its copy does not outlive its flight.
    world().remove(*shot, double(lifetime) + 0.1);
    if (!shotSound.empty())
        if (AudioSystem* audio = AudioSystem::get()) audio->playClipAtPoint(shotSound, position);
    ++shots_;
    return shot;
}

}  // namespace ws
