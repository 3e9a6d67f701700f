#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

/// The health a hit zone damages (the hunted animal's implements it). A zone finds it on
/// its target's root and never names the mode the target belongs to.
class HitZoneHealth : public ws::Component {
  public:
    /// Damage from a hit zone: `damage` points, `push` along the bullet's flight, `distance`
    /// metres from the muzzle, and the hit kind (2 a head hit, 0 a body hit).
    virtual void ApplyDamage(int damage, ws::Vec3 push, float distance, int hitKind) = 0;
};
