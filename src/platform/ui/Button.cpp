/*
 * Drives the press-feedback flag from pointer notices and hands a click to the bound operations,
 * but only while the button is interactable, active and enabled.
 */
#include "platform/ui/Button.h"

namespace ws {

Button& Button::bind(GameObject& target, std::string op, OpArg arg) {
    onClick.push_back({Ref<GameObject>(&target), std::move(op), std::move(arg)});
    return *this;
}

void Button::onPointerDown(const PointerEvent&) {
    pressed_ = interactable;
}
void Button::onPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void Button::onPointerClick(const PointerEvent&) {
    if (interactable && isActiveAndEnabled()) fireBindings(onClick, *this, "Button");
}

}  // namespace ws
