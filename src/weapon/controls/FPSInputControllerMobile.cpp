#include "weapon/controls/FPSInputControllerMobile.h"

#include "platform/core/Time.h"
#include "platform/input/scene/TouchInput.h"
#include "platform/ui/Canvas.h"
#include "weapon/rifle/GunHanddle.h"
#include "weapon/view/FPSController.h"

namespace {
/// The free touches of fingers (the mouse standing in for one is left out).
std::vector<ws::Touch> fingers(const std::vector<ws::Touch>& free) {
    std::vector<ws::Touch> out;
    for (const ws::Touch& t : free)
        if (!t.fromMouse) out.push_back(t);
    return out;
}
}  // namespace

void FPSInputControllerMobile::awake() {
    gunHanddle = getComponent<GunHanddle>();
    FPSmotor = getComponent<FPSController>();
    place(ws::Canvas::screenSize());
}

void FPSInputControllerMobile::start() {
    ws::Time::setTargetFrameRate(1000);
}

void FPSInputControllerMobile::place(const ws::Vec2& screen) {
    for (FPSTouchArea* a : {&touchMove, &touchAim, &touchShoot, &touchZoom, &touchJump})
        a->place(int(screen.x), int(screen.y));
    placedFor_ = screen;
}

bool FPSInputControllerMobile::takesTheLook() const {
    return isActiveAndEnabled() && touchAim.screenArea.width > 0.f && touchAim.screenArea.height > 0.f;
}

ws::Vec2 FPSInputControllerMobile::aimDrag(const std::vector<ws::Touch>& touches) {
    const bool wasPressed = touchAim.pressed;
    touchAim.pressed = false;
    // Only a touch that lands on the area drags it: one that slides in from elsewhere (or
    // the pointer just passing by) is not a look. A touch a widget took is not among these.
    const ws::Touch* held = nullptr;
    for (const ws::Touch& t : touches) {
        if (!aimTouch_ && t.began && t.active() && touchAim.contains(t.position)) aimTouch_ = t.id;
        if (aimTouch_ && t.id == *aimTouch_) held = &t;
    }
    if (held == nullptr || !held->active()) {
        aimTouch_.reset();
        return ws::Vec2(0.f);
    }
    if (!touchAim.contains(held->position)) return ws::Vec2(0.f);  // off the area: no look until it is back
    touchAim.pressed = true;
    touchAim.finger = held->position;
    ws::Vec2 drag(0.f);
    if (held->began || !wasPressed) {
        // Landed, or back on the area: the drag starts from here, not from where it left.
        touchAim.reference = touchAim.current = held->position;
    } else if (held->phase == ws::TouchPhase::Moved) {
        touchAim.current = held->position;
        drag = touchAim.current - touchAim.reference;
        touchAim.reference += (touchAim.current - touchAim.reference) * 0.5f;
    }
    return drag;
}

ws::Vec2 FPSInputControllerMobile::moveInput(const std::vector<ws::Touch>& touches) {
    ws::Vec2 sum(0.f);
    touchMove.pressed = false;
    for (const ws::Touch& t : touches)
        if (touchMove.contains(t.position) && t.active()) {
            sum += t.position - t.startPosition;
            touchMove.pressed = true;
            touchMove.finger = touchMove.rest + (t.position - t.startPosition);
        }
    const float length = glm::length(sum);
    return length > 0.f ? sum / length : sum;
}

void FPSInputControllerMobile::draw() const {
    for (const FPSTouchArea* a : {&touchMove, &touchAim, &touchShoot, &touchZoom, &touchJump}) a->draw();
}

void FPSInputControllerMobile::update() {
    if (const ws::Vec2 screen = ws::Canvas::screenSize(); screen != placedFor_) place(screen);
    const std::vector<ws::Touch> free = ws::TouchInput::freeTouches();
    const std::vector<ws::Touch> touches = fingers(free);
    FPSController* view = FPSmotor.get();
    const ws::Vec2 drag = aimDrag(free);
    const ws::Vec2 walk = moveInput(touches);
    // The desktop controls drive the same view: look and walk are written while a finger
    // works an area and once more when it lets go, and left alone otherwise (the desktop
    // controls leave the look to this controller while it takes it).
    if (view) {
        if (touchAim.pressed || aimHeld_)
            view->mouseDirection = ws::Vec2(drag.x, -drag.y) * TouchSensMult;  // screen y grows downwards
        if (touchMove.pressed || moveHeld_) view->Move({walk.x, 0.f, -walk.y});
        if (ws::TouchInput::button("Jump")) view->Jump(true);
    }
    aimHeld_ = touchAim.pressed;
    moveHeld_ = touchMove.pressed;
    draw();
    GunHanddle* guns = gunHanddle.get();
    if (guns == nullptr) return;
    for (const ws::Touch& t : touches) {
        if (touchShoot.contains(t.position) && (t.began || t.phase == ws::TouchPhase::Stationary)) guns->Shoot();
        if (touchZoom.contains(t.position) &&
            (t.phase == ws::TouchPhase::Ended || t.phase == ws::TouchPhase::Cancelled))
            guns->ZoomToggle();
    }
}
