/*
 * Trails the target at a fixed horizontal distance, while yaw and height close only part of their
 * gap each frame.
 */
#include "weapon/bulletcam/SmoothFollowBullet.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

void SmoothFollowBullet::lateUpdate() {
    if (!target) {
        ws::log("targetfinding");
        if (ws::Scene* scene = gameObject().scene()) target = scene->find("Behind");
        if (!target) return;
    }
    const ws::Transform& aim = target->transform();
    ws::Transform& self = transform();
    const float dt = ws::Time::deltaTime();
    // The factor is the share of the remaining turn made this frame: rate 3 with dt 0.02 gives
    // 0.06, so a 50 degree gap closes by 3.
    const float yaw = ws::lerpAngle(self.eulerAngles().y, aim.eulerAngles().y, rotationDamping * dt);
    const float wantedHeight = aim.position().y + height;
    const float h = glm::mix(self.position().y, wantedHeight, ws::clamp01(heightDamping * dt));
    ws::Vec3 p = aim.position() - (ws::angleAxis(yaw, ws::kUp) * ws::kForward) * distance;
    p.y = h;
    self.setPosition(p);
    self.lookAt(aim);
}
