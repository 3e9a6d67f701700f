#include "weapon/controls/FPSInputControllerMobile.h"

#include "platform/core/Time.h"
#include "platform/input/scene/TouchInput.h"
#include "platform/ui/Canvas.h"
#include "weapon/rifle/GunHanddle.h"
#include "weapon/view/FPSController.h"

void FPSInputControllerMobile::awake() {
    gunHanddle = getComponent<GunHanddle>();
    FPSmotor = getComponent<FPSController>();
    const ws::Vec2 screen = ws::Canvas::screenSize();
    for (FPSTouchArea* a : {&touchMove, &touchAim, &touchShoot, &touchZoom, &touchJump})
        a->place(int(screen.x), int(screen.y));
}

void FPSInputControllerMobile::start() {
    ws::Time::setTargetFrameRate(1000);
}

ws::Vec2 FPSInputControllerMobile::aimDrag() {
    ws::Vec2 drag(0.f);
    touchAim.pressed = false;
    for (const ws::Touch& t : ws::TouchInput::freeTouches()) {
        if (!touchAim.contains(t.position)) continue;
        touchAim.pressed = true;
        if (t.began) {
            touchAim.reference = touchAim.current = t.position;
        } else if (t.phase == ws::TouchPhase::Moved) {
            touchAim.current = t.position;
            drag = touchAim.current - touchAim.reference;
            touchAim.reference += (touchAim.current - touchAim.reference) * 0.5f;
        }
    }
    return drag;
}

ws::Vec2 FPSInputControllerMobile::moveInput() const {
    ws::Vec2 sum(0.f);
    for (const ws::Touch& t : ws::TouchInput::freeTouches())
        if (touchMove.contains(t.position)) sum += t.position - t.startPosition;
    const float length = glm::length(sum);
    return length > 0.f ? sum / length : sum;
}

void FPSInputControllerMobile::update() {
    FPSController* view = FPSmotor.get();
    if (view) {
        const ws::Vec2 drag = aimDrag();
        view->mouseDirection = ws::Vec2(drag.x, -drag.y) * TouchSensMult;  // screen y grows downwards
        const ws::Vec2 walk = moveInput();
        view->Move({walk.x, 0.f, -walk.y});
        view->Jump(ws::TouchInput::button("Jump"));
    }
    GunHanddle* guns = gunHanddle.get();
    if (guns == nullptr) return;
    for (const ws::Touch& t : ws::TouchInput::freeTouches()) {
        if (touchShoot.contains(t.position) && (t.began || t.phase == ws::TouchPhase::Stationary)) guns->Shoot();
        if (touchZoom.contains(t.position) &&
            (t.phase == ws::TouchPhase::Ended || t.phase == ws::TouchPhase::Cancelled))
            guns->ZoomToggle();
    }
}
