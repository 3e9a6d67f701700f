#pragma once
#include "weapon/bullet/AS_BulletHiter.h"

class HitZoneHealth;

/// A head zone: triple damage, reported to the target's health as hit kind 2.
class Hit_Head : public AS_BulletHiter {
    WS_COMPONENT(Hit_Head)
  public:
    /// Hit kind handed to the target's health (2 marks a head hit).
    int Suffix = 2;
    /// Multiplier of the bullet's damage.
    float DamageMult = 3.f;
    /// The target's health; found on RootObject when first active if empty.
    ws::Ref<HitZoneHealth> damageManage;

    void OnHit(const BulletHitRecord& hit, AS_Bullet& bullet) override;
    void start() override;
};
