/*
 * Sends a head hit, with its own multiplier and kind, to RootObject's HitZoneHealth, then adds
 * sound and mark.
 */
#include "weapon/bullet/Hit_Head.h"

#include "state/HitZoneHealth.h"

void Hit_Head::start() {
    if (!damageManage && RootObject) damageManage = RootObject->getComponent<HitZoneHealth>();
}

void Hit_Head::OnHit(const BulletHitRecord& hit, AS_Bullet& bullet) {
    damageTarget(damageManage.get(), DamageMult, Suffix, hit, bullet);
    playHitSound(hit.point);
    leaveMark(hit, bullet);
}
