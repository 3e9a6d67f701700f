/*
 * Turns a bullet's news into state on the scene's director: a sighted zone sets Detected and the
 * look-at root, a strike sets HitTarget and the hit point. Initialize fills in the director and
 * hub these reports go through; when either is empty they do nothing.
 */
#include "weapon/bulletcam/AS_ActionPreset.h"

#include "platform/core/World.h"
#include "weapon/bullet/AS_BulletHiter.h"
#include "weapon/bulletcam/AS_ActionCamera.h"
#include "weapon/bulletcam/bulletDetector.h"

void AS_ActionPreset::Initialize() {
    ws::Scene* scene = ws::World::current() ? ws::World::current()->scene() : nullptr;
    ActionCam = scene ? scene->findFirst<AS_ActionCamera>() : nullptr;
    cam = scene ? scene->findFirst<bulletDetector>() : nullptr;
}

AS_ActionCamera* AS_ActionPreset::reporting() const {
    return cam ? ActionCam.get() : nullptr;
}

void AS_ActionPreset::Shoot(ws::GameObject&) {}

void AS_ActionPreset::FirstDetected(ws::GameObject&, AS_BulletHiter& zone, const ws::Vec3&) {
    if (AS_ActionCamera* director = reporting()) {
        director->Detected = true;
        director->ObjectLookAtRoot = zone.RootObject;
    }
}

void AS_ActionPreset::TargetDetected(ws::GameObject& bullet, AS_BulletHiter& zone, const ws::Vec3& point) {
    AS_ActionPreset::FirstDetected(bullet, zone, point);
}

void AS_ActionPreset::TargetHited(ws::GameObject&, AS_BulletHiter&, const ws::Vec3& point) {
    if (AS_ActionCamera* director = reporting()) {
        director->HitTarget = true;
        director->PositionHit = point;
    }
}

void AS_ActionPreset::OnBulletDestroy() {
    AS_ActionCamera* director = ActionCam.get();
    // Needs the director alone, not the hub. After a hit the reported target stays for the
    // director; otherwise it is forgotten and the director's own time control is steered to normal
    // speed.
    if (director == nullptr || director->HitTarget) return;
    director->ClearTarget();
    director->timeScaleTarget = 1.f;
    director->timeSetByASK = true;
}
