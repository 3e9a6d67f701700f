/*
 * Supplies the effects and damage that the hit zones share. The base OnHit() leaves only a mark;
 * the derived zones combine damageTarget(), playHitSound() and leaveMark() as they need. Spawned
 * objects are given a removal time at once, so no zone has to track them.
 */
#include "weapon/bullet/AS_BulletHiter.h"

#include "platform/audio/scene/AudioSource.h"
#include "platform/core/World.h"
#include "state/HitZoneHealth.h"
#include "weapon/bullet/AS_Bullet.h"
#include "weapon/bullet/AS_SoundOnHit.h"

void AS_BulletHiter::awake() {
    // Hit_Body and Hit_Head search RootObject for the health in start(), so it must be filled by
    // then.
    if (!RootObject) RootObject = &transform().root().gameObject();
}

void AS_BulletHiter::OnHit(const BulletHitRecord& hit, AS_Bullet& bullet) {
    leaveMark(hit, bullet);
}

void AS_BulletHiter::leaveMark(const BulletHitRecord& hit, AS_Bullet& bullet) {
    ws::GameObject* fx = DecayFX.get();
    if (fx == nullptr) return;
    ws::World& world = *ws::World::current();
    // Tilts the mark slightly downward: a level shot (0, 0, 1) gives (0, -0.2, 1), about 11
    // degrees below level.
    const ws::Vec3 facing = bullet.transform().forward() - ws::Vec3(0.f, 0.2f, 0.f);
    ws::GameObject& mark = world.scene()->instantiate(*fx, hit.point, ws::lookRotation(facing));
    world.remove(mark, DecayDuration);
}

void AS_BulletHiter::playHitSound(const ws::Vec3& point) {
    ws::World& world = *ws::World::current();
    // Made where it sounds and removed with its timer: nothing is left behind per hit.
    ws::GameObject& o = world.scene()->createObject("SoundHit");
    o.transform().setPosition(point);
    auto& source = o.addComponent<ws::AudioSource>();
    source.playOnAwake = false;
    source.spatial = true;
    source.ignoreTimeScale = true;  // AS_SoundOnHit sets the slowed pitch itself
    auto& sound = o.addComponent<AS_SoundOnHit>();
    sound.audiosource = &source;
    sound.Sounds = Sounds;
    world.remove(o, 3.0);
}

void AS_BulletHiter::damageTarget(HitZoneHealth* health, float mult, int suffix, const BulletHitRecord& hit,
                                  AS_Bullet& bullet) {
    if (health == nullptr) return;
    const float distance = glm::length(bullet.pointShoot - hit.point);
    const ws::Vec3 push = bullet.transform().forward() * float(bullet.HitForce);
    // The cast drops fractions: 0.25 × 10 is 2.5 and arrives as 2, while a head hit of 3 × 10
    // arrives as 30.
    health->ApplyDamage(int(mult * float(bullet.Damage)), push, distance, suffix);
}
