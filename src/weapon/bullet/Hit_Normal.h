#pragma once
#include "weapon/bullet/AS_BulletHiter.h"

/// A harmless zone (armour, antlers): a hit sound and the mark, no damage.
class Hit_Normal : public AS_BulletHiter {
    WS_COMPONENT(Hit_Normal)
  public:
    void OnHit(const BulletHitRecord& hit, AS_Bullet& bullet) override;
};
