/*
 * Answers each static query by finding the current world's InputSystem and reading its settled
 * state, so nothing is stored here. Raw key, mouse, axis and touch queries go to the InputState;
 * named buttons and free touches go to the system, which knows what the UI and on-screen controls
 * hold.
 */
#include "platform/input/scene/Input.h"

#include "platform/input/scene/InputSystem.h"

namespace ws {
namespace {
// Looked up anew on each call, so a change of world takes effect at once; null without a world or
// system.
const InputSystem* sys() {
    return InputSystem::get();
}
}  // namespace

bool Input::key(const std::string& name) {
    return sys() && sys()->state().isKeyHeld(name);
}
bool Input::keyDown(const std::string& name) {
    return sys() && sys()->state().wasKeyPressed(name);
}
bool Input::keyUp(const std::string& name) {
    return sys() && sys()->state().wasKeyReleased(name);
}
bool Input::backPressed() {
    return keyDown("escape") || keyDown("ac back");
}

// Raw state: unlike `button()`, this also counts presses that a widget took.
bool Input::mouseButton(int b) {
    return sys() && sys()->state().isMouseButtonHeld(b);
}
bool Input::mouseButtonDown(int b) {
    return sys() && sys()->state().wasMouseButtonPressed(b);
}
bool Input::mouseButtonUp(int b) {
    return sys() && sys()->state().wasMouseButtonReleased(b);
}
Vec2 Input::mousePosition() {
    return sys() ? sys()->state().mousePosition() : Vec2(0.f);
}
bool Input::mouseOverUi() {
    return sys() && sys()->mouseCaptured();
}

float Input::axis(const std::string& name) {
    return sys() ? sys()->state().axis(name) : 0.f;
}
float Input::axisRaw(const std::string& name) {
    return sys() ? sys()->state().axisRaw(name) : 0.f;
}
bool Input::button(const std::string& name) {
    return sys() && sys()->buttonHeld(name);
}
bool Input::buttonDown(const std::string& name) {
    return sys() && sys()->buttonPressed(name);
}
bool Input::buttonUp(const std::string& name) {
    return sys() && sys()->buttonReleased(name);
}

std::vector<Touch> Input::touches() {
    return sys() ? sys()->state().touches() : std::vector<Touch>{};
}
int Input::touchCount() {
    return sys() ? sys()->state().touchCount() : 0;
}
std::vector<Touch> Input::freeTouches() {
    return sys() ? sys()->freeTouches() : std::vector<Touch>{};
}

}  // namespace ws
