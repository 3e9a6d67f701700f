/*
 * Forwards each query to the current InputSystem, looked up again on every call so that no pointer
 * is kept between calls. Without a system, axes read 0, buttons and enabled() read false, and the
 * list of free touches is empty.
 */
#include "platform/input/scene/TouchInput.h"

#include "platform/input/scene/InputSystem.h"

namespace ws {

float TouchInput::axis(const std::string& name) {
    const InputSystem* s = InputSystem::get();
    return s ? s->combinedAxis(name) : 0.f;
}

bool TouchInput::button(const std::string& name) {
    const InputSystem* s = InputSystem::get();
    return s && s->combinedHeld(name);
}

bool TouchInput::buttonDown(const std::string& name) {
    const InputSystem* s = InputSystem::get();
    return s && s->combinedPressed(name);
}

bool TouchInput::buttonUp(const std::string& name) {
    const InputSystem* s = InputSystem::get();
    return s && s->combinedReleased(name);
}

void TouchInput::setEnabled(bool enabled) {
    // The switch is kept in the system's controls, so a call made while there is no system is
    // lost.
    if (InputSystem* s = InputSystem::get()) s->controls().setEnabled(enabled);
}

bool TouchInput::enabled() {
    const InputSystem* s = InputSystem::get();
    return s && s->controls().enabled();
}

std::vector<Touch> TouchInput::freeTouches() {
    const InputSystem* s = InputSystem::get();
    return s ? s->freeTouches() : std::vector<Touch>{};
}

}  // namespace ws
