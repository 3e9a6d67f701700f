#include "rampage/ob.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/scene/Input.h"
#include "rampage/Manager.h"

namespace {
/// A touch moves the view a quarter of its pixels.
constexpr float kTouchScale = 0.25f;
constexpr float kYawPerDrag = 0.05f;
/// Dragging up lowers the pitch.
constexpr float kPitchPerDrag = -0.02f;
}  // namespace

float ob::ClampAngle(float angle, float min, float max) {
    if (angle < -90.f) angle += 90.f;
    if (angle > 90.f) angle -= 90.f;
    return std::clamp(angle, min, max);
}

void ob::start() {
    autoRotateValue = 1.f;
    rotationXAxis = 30.f;
    rotationYAxis = 7.f;
}

void ob::update() {
    if (autoRotateOn) velocityX += autoRotateSpeed * autoRotateValue * ws::Time::deltaTime();
}

ws::Vec2 ob::dragInput(bool& dragging) const {
    ws::Vec2 d{ws::Input::axis("Mouse X"), ws::Input::axis("Mouse Y")};
    dragging = false;
    const std::vector<ws::Touch> touches = ws::Input::touches();
    const bool pointerHeld = ws::Input::mouseButton(0) || !touches.empty();
    if (!pointerHeld) return d;
    // Only read while something is pressed: the drag area's manager must be in the scene then.
    Manager* manager = Manager::instance();
    if (manager == nullptr || !manager->touched) return d;
    dragging = true;
    if (!touches.empty()) {
        // The finger on the drag area, not one that works the stick at the same time.
        const ws::Touch* finger = &touches.front();
        for (const ws::Touch& t : touches)
            if (t.id == manager->touchedPointer) finger = &t;
        // Touches count pixels downwards; the view wants up positive.
        d = {finger->delta.x * kTouchScale, -finger->delta.y * kTouchScale};
    }
    return d;
}

void ob::lateUpdate() {
    ws::GameObject* centre = target.get();
    if (centre == nullptr) return;
    bool dragging = false;
    const ws::Vec2 d = dragInput(dragging);
    if (dragging) {
        velocityX += d.x * xSpeed * kYawPerDrag;
        velocityY += d.y * ySpeed * kPitchPerDrag;
    }
    rotationYAxis += velocityX;
    rotationXAxis = ClampAngle(rotationXAxis + velocityY, yMinLimit, yMaxLimit);

    const ws::Transform& t = centre->transform();
    const ws::Quat rotation = ws::quatFromEuler({rotationXAxis, rotationYAxis + t.eulerAngles().y, 0.f});
    transform().setRotation(rotation);
    transform().setPosition(rotation * ws::Vec3(0.f, 0.f, -distance) + t.position());

    const float k = std::clamp(ws::Time::deltaTime() * smoothTime, 0.f, 1.f);
    velocityX += (0.f - velocityX) * k;
    velocityY += (0.f - velocityY) * k;
}
