#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsLayers.h"

namespace ws {

class GameObject;

/// A weapon that fires projectiles: each "Fire" (a call, a message, a button) sends one
/// copy of `projectile` from the muzzle along the muzzle's forward, if `rate` allows. The
/// copy gets a Projectile with this launcher's damage, speed, mask and impact settings,
/// and is removed after its lifetime even if nothing else removes it.
class ProjectileLauncher : public Component {
    WS_COMPONENT(ProjectileLauncher)
    WS_OPERATIONS
  public:
    /// The shot's look (a template); empty fires an unseen shot.
    Ref<GameObject> projectile;
    /// Where shots leave, along its forward (+Z); empty: this object.
    Ref<GameObject> muzzle;
    /// Metres per second.
    float speed = 60.f;
    /// Shots per second at most.
    float rate = 4.f;
    float damage = 10.f;
    /// Metres an unhit shot flies, and seconds it lives, whichever ends first.
    float range = 150.f;
    float lifetime = 3.f;
    /// 0: shots fly straight; 1: they fall under full gravity.
    float gravityFactor = 0.f;
    /// Layers shots meet.
    uint32_t layerMask = kDefaultRaycastLayers;
    /// N·s given to a struck dynamic body.
    float impactForce = 5.f;
    /// Placed where a shot hits (may be empty), for `impactEffectLifetime` seconds.
    Ref<GameObject> impactEffect;
    float impactEffectLifetime = 2.f;
    /// Clip played at the muzzle for each shot (may be empty).
    std::string shotSound;
    /// Operation a hit sends, with the damage as a float, to the hit object and its parents.
    std::string damageMessage = "ApplyDamage";

    /// Fires one shot unless the last came less than 1 / `rate` seconds of game time ago.
    /// Returns the shot's object, or nullptr when it held fire.
    GameObject* fire();
    /// The operation "Fire".
    void Fire() { fire(); }
    /// Whether a shot would leave now.
    bool ready() const;
    /// Shots fired so far.
    int shotsFired() const { return shots_; }

  private:
    double nextShot_ = -1e300;
    int shots_ = 0;
};

}  // namespace ws
