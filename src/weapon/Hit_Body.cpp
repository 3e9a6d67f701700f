/*
 * Passes a body hit to the DamageManager found on RootObject, then adds the sound and the mark.
 */
#include "weapon/Hit_Body.h"

#include "hunting/DamageManager.h"

void Hit_Body::start() {
    if (!damageManage && RootObject) damageManage = RootObject->getComponent<DamageManager>();
}

void Hit_Body::OnHit(const BulletHitRecord& hit, AS_Bullet& bullet) {
    damageTarget(damageManage.get(), DamageMult, Suffix, hit, bullet);
    playHitSound(hit.point);
    leaveMark(hit, bullet);
}
