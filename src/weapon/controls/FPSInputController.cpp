#include "weapon/controls/FPSInputController.h"

#include "platform/core/Time.h"
#include "platform/input/scene/Input.h"
#include "platform/input/scene/TouchInput.h"
#include "weapon/controls/FPSInputControllerMobile.h"
#include "weapon/rifle/GunHanddle.h"
#include "weapon/view/FPSController.h"

void FPSInputController::awake() {
    gunHanddle = getComponent<GunHanddle>();
    FPSmotor = getComponent<FPSController>();
}

void FPSInputController::start() {
    ws::Time::setTargetFrameRate(1000);
}

void FPSInputController::update() {
    using ws::Input;
    using ws::TouchInput;
    if (FPSController* view = FPSmotor.get()) {
        // With the touch look area on screen the pointer looks only by a drag begun on it
        // (the touch controls follow that drag): reaching for a button, or moving with one
        // held, must not turn the view.
        const auto* touch = getComponent<FPSInputControllerMobile>();
        if (touch == nullptr || !touch->takesTheLook())
            view->Aim({TouchInput::axis("Mouse X"), TouchInput::axis("Mouse Y")});
        view->Move({TouchInput::axis("Horizontal"), 0.f, TouchInput::axis("Vertical")});
        view->Jump(TouchInput::button("Jump"));
        if (Input::key("left shift")) {
            view->Boost(1.4f);
            view->Holdbreath(0.f);
        } else {
            view->Holdbreath(1.f);
        }
    }
    GunHanddle* guns = gunHanddle.get();
    if (guns == nullptr) return;
    // A quick click can go down and up inside one frame (at a low frame rate it often
    // does): it is not "held" in any frame, but it is a shot all the same.
    if (TouchInput::button("Fire1") || TouchInput::buttonDown("Fire1")) guns->Shoot();
    if (TouchInput::buttonDown("Fire2")) guns->Zoom();
    const float scroll = TouchInput::axis("Mouse ScrollWheel");
    if (scroll < 0.f) guns->ZoomAdjust(-1);
    if (scroll > 0.f) guns->ZoomAdjust(1);
    if (Input::keyDown("r")) guns->Reload();
    if (Input::keyDown("q")) guns->SwitchGun();
    if (Input::keyDown("z")) guns->OffsetAdjust({0.f, -1.f, 0.f});
    if (Input::keyDown("x")) guns->OffsetAdjust({0.f, 1.f, 0.f});
    if (Input::keyDown("c")) guns->OffsetAdjust({-1.f, 0.f, 0.f});
    if (Input::keyDown("v")) guns->OffsetAdjust({1.f, 0.f, 0.f});
}
