/*
 * Switches followChk on before passing a sighting to the base preset, so the follow starts even
 * when no director or hub takes the report. A strike is logged and passed on without touching the
 * flag.
 */
#include "weapon/bulletcam/follow.h"

#include "platform/core/Log.h"

void follow::FirstDetected(ws::GameObject& bullet, AS_BulletHiter& zone, const ws::Vec3& point) {
    followChk = true;
    ws::log("First Detected");
    AS_ActionPreset::FirstDetected(bullet, zone, point);
}

void follow::TargetDetected(ws::GameObject& bullet, AS_BulletHiter& zone, const ws::Vec3& point) {
    followChk = true;
    ws::log("target Detected");
    AS_ActionPreset::TargetDetected(bullet, zone, point);
}

void follow::TargetHited(ws::GameObject& bullet, AS_BulletHiter& zone, const ws::Vec3& point) {
    ws::log("target Hitted");
    AS_ActionPreset::TargetHited(bullet, zone, point);
}
