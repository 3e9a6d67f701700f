#pragma once
#include "platform/core/Component.h"

/// The hit detection riding on each bullet while the bullet camera follows it: it confirms
/// the target ahead, slows time as the bullet closes in, lets the camera go when something
/// that is not a target is in the way, and pays the head-shot or body-shot reward just
/// before the bullet strikes. The rifle derives from it and replaces all of this.
class bulletRayHit : public ws::Component {
    WS_COMPONENT(bulletRayHit)
  public:
    /// This bullet has confirmed a hit zone ahead.
    bool firstDetecte = false;
    /// This bullet is closing in on a hit zone.
    bool runningDetect = false;
    /// The reward of the current bullet-camera run has been paid.
    static inline bool Bullet_hitted = false;

    void start() override;
    void fixedUpdate() override;

    /// Length of the closing ray for a head `dist` metres from the shooter; 0 for none.
    static float closingRayLength(float dist);

  private:
    void confirmationRay();
    void closingRay();
    void strikeTest();
};
