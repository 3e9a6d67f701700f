#pragma once
#include "weapon/bullet/AS_BulletHiter.h"

class HitZoneHealth;

/// A body zone: the bullet's damage, reported to the target's health as hit kind 0.
class Hit_Body : public AS_BulletHiter {
    WS_COMPONENT(Hit_Body)
  public:
    /// Hit kind handed to the target's health (2 marks a head hit).
    int Suffix = 0;
    /// Multiplier of the bullet's damage.
    float DamageMult = 1.f;
    /// The target's health; found on RootObject when first active if empty.
    ws::Ref<HitZoneHealth> damageManage;

    void OnHit(const BulletHitRecord& hit, AS_Bullet& bullet) override;
    void start() override;
};
