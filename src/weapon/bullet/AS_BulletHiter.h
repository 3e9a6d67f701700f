#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "weapon/bullet/BulletHitRecord.h"

class AS_Bullet;
class HitZoneHealth;

/// A hit zone: sits on a collider of a target and turns a bullet's hit into effects
/// (a hit sound, a lasting mark); the damaging zones add damage to the target's health.
class AS_BulletHiter : public ws::Component {
    WS_COMPONENT(AS_BulletHiter)
  public:
    /// Impact effect template of this zone (may be empty).
    ws::Ref<ws::GameObject> ParticleHit;
    /// The target the zone belongs to; the collider's topmost parent when left empty.
    ws::Ref<ws::GameObject> RootObject;
    /// Lasting mark template left at the hit point (may be empty).
    ws::Ref<ws::GameObject> DecayFX;
    /// Seconds the mark stays.
    float DecayDuration = 10.f;
    /// Hit sounds (clip names), one picked at random per hit.
    std::vector<std::string> Sounds;

    /// A bullet struck this zone.
    virtual void OnHit(const BulletHitRecord& hit, AS_Bullet& bullet);

    void awake() override;

  protected:
    /// Plays one of `Sounds` at `point` from a short-lived sound object.
    void playHitSound(const ws::Vec3& point);
    /// What every zone does after its own part: the lasting mark.
    void leaveMark(const BulletHitRecord& hit, AS_Bullet& bullet);
    /// The damaging zones' part: `mult` × the bullet's damage, pushed along the bullet's
    /// flight, with the distance from the muzzle and the hit kind `suffix`.
    static void damageTarget(HitZoneHealth* health, float mult, int suffix, const BulletHitRecord& hit,
                             AS_Bullet& bullet);
};
