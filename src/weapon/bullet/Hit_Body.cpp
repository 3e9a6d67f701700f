/*
 * Sends a body hit to the HitZoneHealth found on RootObject, then adds the sound and the mark.
 */
#include "weapon/bullet/Hit_Body.h"

#include "state/HitZoneHealth.h"

void Hit_Body::start() {
    if (!damageManage && RootObject) damageManage = RootObject->getComponent<HitZoneHealth>();
}

void Hit_Body::OnHit(const BulletHitRecord& hit, AS_Bullet& bullet) {
    damageTarget(damageManage.get(), DamageMult, Suffix, hit, bullet);
    playHitSound(hit.point);
    leaveMark(hit, bullet);
}
