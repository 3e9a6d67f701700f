/*
 * Places the camera behind its target in lateUpdate, easing yaw and height from the camera's own
 * transform, so no separate smoothing state is kept. The presets only swap target, distance and
 * height through CameraSwitch; the next lateUpdate eases on from wherever the camera stands.
 */
#include "rampage/SmoothFollow.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "state/SharedInstance.h"

WS_DEFINE_OPERATIONS(SmoothFollow, t.add("player_cams", &SmoothFollow::player_cams);
                     t.add("player_cams1", &SmoothFollow::player_cams1);
                     t.add("Truck_Cam_rotation", &SmoothFollow::Truck_Cam_rotation);)

SmoothFollow* SmoothFollow::instance() {
    return sharedInstance(_instance);
}

void SmoothFollow::awake() {
    _instance = ws::Ref<SmoothFollow>(this);
}

void SmoothFollow::CameraSwitch(ws::GameObject* newTarget, float newDistance, float newHeight) {
    target = ws::Ref<ws::GameObject>(newTarget);
    distance = newDistance;
    height = newHeight;
}

void SmoothFollow::player_cams() {
    CameraSwitch(playercam.get(), 9.f, 3.f);
}

void SmoothFollow::player_cams1() {
    CameraSwitch(playercam1.get(), 9.f, 3.f);
}

void SmoothFollow::Truck_Cam_rotation() {
    CameraSwitch(truck_camrotation.get(), 13.f, 3.f);
}

void SmoothFollow::lateUpdate() {
    ws::GameObject* chased = target.get();
    if (chased == nullptr) return;
    const ws::Transform& t = chased->transform();
    const float dt = ws::Time::deltaTime();
    const float wantedYaw = t.eulerAngles().y + X;
    const float wantedHeight = t.position().y + height;

    ws::Transform& self = transform();
    const float yaw = ws::lerpAngle(self.eulerAngles().y, wantedYaw, rotationDamping * dt);
    const float cameraHeight = self.position().y;
    // The clamp keeps a long frame from overshooting: at a damping of 2, a 0.1 s frame closes 20%
    // of the gap and 0.5 s closes it all.
    const float h = cameraHeight + (wantedHeight - cameraHeight) * std::clamp(heightDamping * dt, 0.f, 1.f);

    // Only yaw and height lag; the ground distance is applied in full, so a new `distance` shows
    // at once.
    ws::Vec3 at = t.position() - ws::angleAxis(yaw, ws::kUp) * ws::kForward * distance;
    at.y = h;
    self.setPosition(at);
    self.lookAt(t.position());
}
