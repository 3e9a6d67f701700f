/*
 * Answers a hit with sound and mark, leaving health untouched.
 */
#include "weapon/bullet/Hit_Normal.h"

void Hit_Normal::OnHit(const BulletHitRecord& hit, AS_Bullet& bullet) {
    playHitSound(hit.point);
    leaveMark(hit, bullet);
}
