/*
 * Flies a bullet and resolves what it strikes. awake() notes the muzzle position, which start()
 * needs to sweep the first stretch; if that strikes nothing, start() looks further ahead for the
 * camera preset. fixedUpdate() then sweeps the stretch just flown and looks ahead again.
 * sweptTest() gathers new colliders, sorts them by distance and hands them to processHit(), while
 * hittedList, hitcount and destroyed carry the outcome to later sweeps. Removal goes through
 * RemoveBullet(), and onDestroy() hands the bullet camera back.
 */
#include "weapon/bullet/AS_Bullet.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Physics.h"
#include "platform/physics/scene/Rigidbody.h"
#include "weapon/bullet/AS_BulletHiter.h"
#include "weapon/bulletcam/AS_ActionCamera.h"
#include "weapon/bulletcam/AS_ActionPreset.h"
#include "weapon/bulletcam/follow.h"
#include "weapon/rifle/Gun.h"

WS_DEFINE_OPERATIONS(AS_Bullet, t.add("RemoveBullet", &AS_Bullet::RemoveBullet);)

namespace {
// The cast keeps the bit pattern: -738197525 becomes 0xD3FFFFEB, whose clear bits 2, 4, 26, 27 and
// 29 are the layers left out.
constexpr uint32_t kSweptMask = uint32_t(AS_Bullet::ignoreWalkThru);
/// A removed bullet leaves at most this many game seconds of effects behind it.
constexpr double kEffectSeconds = 7.0;
}  // namespace

ws::Rigidbody* AS_Bullet::body() const {
    return getComponent<ws::Rigidbody>();
}

bool AS_Bullet::tagIn(const std::vector<std::string>& tags, const std::string& tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void AS_Bullet::awake() {
    initialPosition = transform().position();
    AS_ActionCamera* director = ws::World::current()->scene()->findFirst<AS_ActionCamera>();
    if (director == nullptr) return;
    actionPreset = director->GetPresets();
    if (AS_ActionPreset* p = actionPreset.get()) p->Shoot(gameObject());
}

void AS_Bullet::start() {
    const ws::Vec3 forward = transform().forward();
    initialVelocity = forward * MuzzleVelocity;
    initialDirection = forward;
    pointShoot = latestPosition = transform().position();
    ws::Rigidbody* rb = body();
    if (rb != nullptr) {
        rb->setMass(1.f);
        rb->setDrag(0.f);
        rb->angularDrag = 0.f;
    }
    hited = firsthited = destroyed = false;

    // The long look-ahead runs only if the launch sweep struck nothing. Gravity decides its shape:
    // a falling bullet is traced along its arc, another along a straight line.
    if (!sweptTest(Form::Launch)) {
        if (rb != nullptr && rb->useGravity)
            arcLookAhead();
        else
            straightLookAhead();
    }
    removeAfter(double(LifeTime));
    if (rb != nullptr) rb->setVelocity(initialVelocity);
    transform().setForward(initialVelocity);
}

void AS_Bullet::fixedUpdate() {
    const ws::Vec3 position = transform().position();
    runningmMagnitude = glm::length(position - latestPosition);
    if (runningmMagnitude == 0.f) runningmMagnitude = 0.2f;
    if (ws::Rigidbody* rb = body()) {
        const ws::Vec3 v = rb->velocity();
        if (glm::length(v) > 1e-6f) transform().setForward(v);
    }
    if (!destroyed) {
        sweptTest(Form::Flight);
        if (!hited) flightLookAhead();
    }
    // The position is read again because processHit() may have moved the bullet to a hit point;
    // the next step's distance is measured from there.
    latestPosition = transform().position();
}

// Casts one ray and processes the new colliders on it, returning whether any was processed. At
// launch the ray runs forward from the muzzle for FirstRaylength. In flight it starts behind the
// bullet and ends at it, so a step of 15 m is checked over the 15 m just flown and thin objects
// are not jumped over.
bool AS_Bullet::sweptTest(Form form) {
    ws::Vec3 d = initialDirection;
    float length = FirstRaylength;
    if (form == Form::Flight) {
        const ws::Rigidbody* rb = body();
        const ws::Vec3 v = rb ? rb->velocity() : ws::Vec3(0.f);
        d = glm::length(v) > 1e-6f ? glm::normalize(v) : transform().forward();
        length = runningmMagnitude;
    }
    // Short steps are stretched to 2 m, so consecutive sweeps can overlap; hittedList keeps the
    // overlap from striking a collider twice.
    length = std::max(length, 2.f);
    const ws::Vec3 from = form == Form::Flight ? transform().position() - d * length : initialPosition;

    struct Candidate {
        ws::RayHit hit;
        float distance;
    };
    std::vector<Candidate> candidates;
    for (const ws::RayHit& h : ws::Physics::raycastAll(from, d, length, kSweptMask)) {
        ws::Collider* c = h.collider;
        if (c == nullptr) continue;
        const ws::Vec3 toHit = h.point - initialPosition;
        // Drops hits 60 degrees or more off the launch direction as seen from the muzzle (cosine
        // 0.5 or less). Near the muzzle a flight sweep can begin behind it, and this keeps objects
        // back there from being struck.
        if (glm::length(toHit) < 1e-6f || glm::dot(glm::normalize(toHit), initialDirection) <= 0.5f) continue;
        if (tagIn(IgnoreTag, c->tag()) || c->tag() == gameObject().tag()) continue;
        const bool before = std::any_of(hittedList.begin(), hittedList.end(),
                                        [c](const ws::Ref<ws::Collider>& r) { return r.get() == c; });
        if (before) continue;
        // Listed before processing, so a collider that the hit limit leaves unprocessed is not
        // considered again either.
        hittedList.emplace_back(c);
        candidates.push_back({h, glm::length(toHit)});
        RemoveBullet();
    }
    // Nearest to the muzzle first, because the hit limit below may cut the list short.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    bool processed = false;
    for (const Candidate& c : candidates) {
        // With HitCountMax 10 and 12 candidates, the ten nearest are struck.
        if (hitcount >= HitCountMax) break;
        processHit(c.hit, d, form);
        processed = true;
    }
    if (destroyed) {
        if (AS_ActionPreset* p = actionPreset.get()) p->OnBulletDestroy();
        removeAfter(3.0);
    }
    return processed;
}

// Applies one hit: push, effect, zone report, damage message, then the count that may finish the
// bullet. The bullet's own ParticleHit serves only objects without a zone; a zone with an empty
// template shows no impact effect.
void AS_Bullet::processHit(const ws::RayHit& hit, const ws::Vec3& d, Form form) {
    (form == Form::Launch ? firsthited : hited) = true;
    ws::Collider& collider = *hit.collider;
    ws::GameObject& struck = collider.gameObject();
    if (ws::Rigidbody* rb = collider.attachedRigidbody()) rb->addForce(d * float(HitForce));

    ws::Scene& scene = *ws::World::current()->scene();
    const ws::Quat struckRotation = struck.transform().rotation();
    ws::GameObject* effect = nullptr;
    if (AS_BulletHiter* zone = struck.getComponent<AS_BulletHiter>()) {
        if (ws::GameObject* fx = zone->ParticleHit.get()) effect = &scene.instantiate(*fx, hit.point, struckRotation);
        // A hit from the launch sweep has already set firsthited, so the preset is told only of
        // hits made in flight.
        if (!firsthited)
            if (AS_ActionPreset* p = actionPreset.get()) p->TargetHited(gameObject(), *zone, hit.point);
        // The bullet is placed at the hit point before the zone is told, so OnHit() sees it there
        // and not at the end of its step.
        transform().setPosition(hit.point);
        BulletHitRecord record{hit.point, hit.normal, &collider, struck.transform().position(), struckRotation};
        zone->OnHit(record, *this);
        // Sent in addition to OnHit() and without the zone's multiplier: a Damage of 10 goes out
        // as 10 even from a head zone.
        struck.sendMessageUpwards(DamageMethodName, float(Damage));
    } else if (ws::GameObject* fx = ParticleHit.get()) {
        effect = &scene.instantiate(*fx, hit.point, struckRotation);
    }
    if (effect != nullptr) {
        // Replaces the struck object's rotation given at creation, so the effect faces out of the
        // surface.
        effect->transform().setForward(hit.normal);
        if (ParticleSticky) effect->transform().setParent(&struck.transform());
        ws::World::current()->remove(*effect, kEffectSeconds);
    }
    ++hitcount;
    if (DestroyWhenHit || hitcount >= HitCountMax || tagIn(DestroyerTag, collider.tag())) destroyed = true;
}

AS_BulletHiter* AS_Bullet::reportableZone(ws::Collider& c) const {
    if (tagIn(IgnoreTag, c.tag()) || c.tag() == gameObject().tag()) return nullptr;
    return c.getComponent<AS_BulletHiter>();
}

// Reports each reportable zone on the line, not just the first, until DetectorLength ends.
void AS_Bullet::straightLookAhead() {
    const ws::Vec3 origin = transform().position();
    for (const ws::RayHit& h : ws::Physics::raycastAll(origin, transform().forward(), DetectorLength)) {
        if (h.collider == nullptr) continue;
        AS_BulletHiter* zone = reportableZone(*h.collider);
        if (zone == nullptr) continue;
        if (AS_ActionPreset* p = actionPreset.get(); p && !firsthited) p->FirstDetected(gameObject(), *zone, h.point);
    }
}

void AS_Bullet::arcLookAhead() {
    const ws::Vec3 g = ws::Physics::gravity();
    const float speed = glm::length(initialVelocity);
    if (speed <= 0.f) return;
    // The time to fly one metre at launch speed: 0.01 s at 100 m/s. Each segment is thus about a
    // metre long, and DetectorLength doubles as the segment count; gravity changes the length as
    // the speed changes.
    const float t = 1.f / speed;
    ws::Vec3 p = initialPosition, v = initialVelocity;
    const int segments = int(DetectorLength);
    for (int i = 0; i < segments; ++i) {
        const ws::Vec3 next = p + v * t + 0.5f * g * t * t;
        v += g * t;
        const ws::Vec3 step = next - p;
        const float length = glm::length(step);
        if (length > 0.f) {
            for (const ws::RayHit& h : ws::Physics::raycastAll(p, step, length)) {
                AS_BulletHiter* zone = h.collider ? h.collider->getComponent<AS_BulletHiter>() : nullptr;
                if (zone == nullptr) continue;
                if (AS_ActionPreset* pr = actionPreset.get(); pr && !firsthited)
                    pr->FirstDetected(gameObject(), *zone, h.point);
                // The first zone met ends the trace, whether or not there was a preset to tell.
                return;
            }
        }
        p = next;
    }
}

void AS_Bullet::flightLookAhead() {
    for (const ws::RayHit& h :
         ws::Physics::raycastAll(transform().position(), transform().forward(), RunningRaylength)) {
        if (h.collider == nullptr) continue;
        AS_BulletHiter* zone = reportableZone(*h.collider);
        if (zone == nullptr) continue;
        AS_ActionPreset* p = actionPreset.get();
        // targetdetected latches, so a flight makes at most one such report.
        if (p && !firsthited && !targetdetected) {
            p->TargetDetected(gameObject(), *zone, h.point);
            targetdetected = true;
        }
        return;
    }
}

void AS_Bullet::removeAfter(double seconds) {
    invoke("RemoveBullet", seconds);
}

void AS_Bullet::RemoveBullet() {
    // Several hits in one sweep and the lifetime timer can all call this; calls after the first do
    // nothing.
    if (gameObject().removing()) return;
    // The bullet camera rides on the bullet: it stays in the scene where it is.
    if (Gun* gun = Gun::instance(); gun && gun->followCam) {
        ws::Transform& cam = gun->followCam->transform();
        if (cam.isChildOf(transform())) cam.setParent(nullptr, true);
    }
    ws::World::current()->remove(gameObject());
}

void AS_Bullet::onDestroy() {
    ws::Scene* scene = gameObject().scene();
    if (scene == nullptr || !scene->live()) return;  // the whole scene is going
    // The end of a bullet-camera run: the camera goes back under the view.
    Gun* gun = Gun::instance();
    // Repeats the release for a bullet removed by some route other than RemoveBullet(), where the
    // camera may still be its child.
    if (gun != nullptr && gun->followCam && gun->followCam->transform().isChildOf(transform()))
        gun->followCam->transform().setParent(nullptr, true);
    // Runs for a bullet that never carried the camera as well, so CamReset() must tolerate being
    // called then.
    if (gun != nullptr) gun->CamReset();
    follow::followChk = false;
}
