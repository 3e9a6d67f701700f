#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsIds.h"
#include "platform/physics/PhysicsLayers.h"

namespace ws {

class GameObject;

/// One shot in flight. Each physics step it moves its object along its velocity (bent by
/// gravity × `gravityFactor`) and tests the stretch it just flew with a ray against
/// `layerMask`. On a hit it sends `damageMessage` with `damage` to the hit object and its
/// parents, pushes a hit dynamic body with `impactForce`, places a copy of `impactEffect`
/// at the hit and its object is removed; unhit, it is removed after `lifetime` seconds or
/// `range` metres. A ProjectileLauncher sets it up on each copy it fires.
class Projectile : public Component {
    WS_COMPONENT(Projectile)
  public:
    /// Metres per second, world space.
    Vec3 velocity{0.f};
    /// 0: flies straight; 1: falls as everything else does.
    float gravityFactor = 0.f;
    float damage = 0.f;
    /// Operation sent to the hit object and its parents, with `damage` as a float.
    std::string damageMessage = "ApplyDamage";
    /// Layers the shot meets.
    uint32_t layerMask = kDefaultRaycastLayers;
    /// N·s given to a hit dynamic body, along the flight.
    float impactForce = 0.f;
    /// Seconds of game time and metres of flight before an unhit shot goes.
    float lifetime = 3.f;
    float range = 200.f;
    /// Placed at the hit point facing out of the surface (may be empty); removed after
    /// `impactEffectLifetime` seconds.
    Ref<GameObject> impactEffect;
    float impactEffectLifetime = 2.f;
    /// Colliders of this body are not met (the shooter's own).
    BodyId ignoreBody{};

    /// Metres flown so far.
    float travelled() const { return travelled_; }
    /// True once it hit something (its object goes at the end of the frame).
    bool hasHit() const { return hit_; }

    void fixedUpdate() override;

  private:
    void strike(GameObject& struck, BodyId body, const Vec3& point, const Vec3& normal);
    float age_ = 0.f;
    float travelled_ = 0.f;
    bool hit_ = false;
};

}  // namespace ws
