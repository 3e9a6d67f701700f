/*
 * Runs a followed bullet through three stages of forward rays per physics step: confirm a hit zone
 * far ahead, slow time once it is near, then test for the strike. Each stage opens the next
 * through firstDetecte and runningDetect, and clearing follow::followChk stops them all. That
 * flag, Gun::camDetachChk and Bullet_hitted are static, so every bullet shares them.
 */
#include "weapon/bulletcam/bulletRayHit.h"

#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Physics.h"
#include "state/GlobalScripts.h"
#include "state/ModeDisplay.h"
#include "weapon/bullet/AS_BulletHiter.h"
#include "weapon/bulletcam/bulletDetector.h"
#include "weapon/bulletcam/follow.h"
#include "weapon/rifle/Gun.h"
#include "weapon/rifle/camRAy.h"

namespace {
/// First collider along the bullet's flight (every layer but ignore-raycast).
bool rayAhead(const ws::Transform& t, float length, ws::RayHit& hit) {
    return ws::Physics::raycast(t.position(), t.forward(), hit, length);
}
bool hasZone(const ws::RayHit& hit) {
    return hit.collider && hit.collider->getComponent<AS_BulletHiter>();
}
}  // namespace

float bulletRayHit::closingRayLength(float dist) {
    // Upper bounds are inclusive: 80 gives 25, while 100 gives 65. Below 40 or beyond 160 the
    // result is 0, which closingRay takes as no ray, so slow motion is not requested.
    if (dist < 40.f) return 0.f;
    if (dist <= 80.f) return 25.f;
    if (dist <= 120.f) return 65.f;
    if (dist <= 160.f) return 85.f;
    return 0.f;
}

void bulletRayHit::start() {
    Gun::camDetachChk = false;
}

void bulletRayHit::fixedUpdate() {
    if (follow::followChk && !firstDetecte) confirmationRay();
    const camRAy* aim = camRAy::instance();
    if (follow::followChk && firstDetecte && aim && aim->dist >= 40.f) closingRay();
    if (follow::followChk && runningDetect) strikeTest();
}

void bulletRayHit::confirmationRay() {
    ws::RayHit hit;
    // An empty ray changes nothing, so the next physics step tries again.
    if (!rayAhead(transform(), 2000.f, hit)) return;
    if (hasZone(hit))
        firstDetecte = true;
    else
        follow::followChk = false;
}

void bulletRayHit::closingRay() {
    const float length = closingRayLength(camRAy::instance()->dist);
    ws::RayHit hit;
    if (length <= 0.f || !rayAhead(transform(), length, hit)) return;
    if (hasZone(hit)) {
        // Held at 0.04 for as long as the zone stays within the ray.
        if (bulletDetector* hub = bulletDetector::instance()) hub->slowMotionNow(0.04f, 300.f);
        runningDetect = true;
    } else {
        Gun::camDetachChk = true;
        follow::followChk = false;
    }
}

void bulletRayHit::strikeTest() {
    ws::RayHit hit;
    // Bullet_hitted lets the reward be paid once, although the short ray may meet the same
    // collider over several steps.
    if (rayAhead(transform(), 5.f, hit) && hit.collider && !Bullet_hitted) {
        const bool head = hit.collider->compareTag("Head");
        const bool body = !head && hit.collider->compareTag("Body");
        if (head || body) {
            if (ModeDisplay* hud = ModeDisplay::current()) head ? hud->HeadShotScore() : hud->BodyShotScore();
            ++(head ? GlobalScripts::HeadShots : GlobalScripts::BodyShots);
            Bullet_hitted = true;
        }
    }
    // Looks further than the reward ray: an empty path keeps the camera following, and only a
    // collider without a zone releases it.
    if (rayAhead(transform(), 50.f, hit) && !hasZone(hit)) {
        Gun::camDetachChk = true;
        follow::followChk = false;
    }
}
