/*
 * Builds the button's child widgets and mirrors the touch service's state onto them. awake()
 * creates the children and registers the button with the InputSystem; after that show() records
 * the held and pressed flags and restyles the face. The children are looked up by name on each use
 * instead of being stored, so one that is missing is simply skipped.
 */
#include "platform/input/scene/TouchButton.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/input/VirtualButton.h"
#include "platform/input/scene/InputSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ws {
namespace {

template <class W>
W& ensureChild(GameObject& parent, const char* name) {
    // A child that already has the component is reused as it stands. A child of that name without
    // it is left alone and a second one is created.
    if (Transform* t = parent.transform().find(name))
        if (W* w = t->gameObject().getComponent<W>()) return *w;
    GameObject& o = parent.scene()->createObject(name, &parent);
    W& w = o.addComponent<W>();
    w.stretch();
    return w;
}

}  // namespace

void TouchButton::awake() {
    Image& face = ensureChild<Image>(gameObject(), "Face");
    face.color = color;
    if (!label.empty()) {
        Text& text = ensureChild<Text>(gameObject(), "Label");
        text.text = label;
        text.fontSize = labelSize;
    }
    if (InputSystem* s = world().system<InputSystem>()) s->addControl(*this);
}

void TouchButton::onEnable() {
    showChildren(true);
    // Repeats the registration from awake(), so addControl has to accept the same button more than
    // once.
    if (InputSystem* s = world().system<InputSystem>()) s->addControl(*this);
}

void TouchButton::onDisable() {
    showChildren(false);
    // TouchLayout stops calling show() once the button is parked, so stale flags would otherwise
    // remain set.
    held_ = pressed_ = false;
}

void TouchButton::showChildren(bool on) {
    // Hiding the object hides them with it; only a switched-off component needs this.
    if (!on && !gameObject().activeInHierarchy()) return;
    for (const char* name : {"Face", "Label"})
        if (Transform* t = transform().find(name)) t->gameObject().setActive(on);
}

void TouchButton::show(const VirtualButtonView& view, bool pressedThisFrame) {
    held_ = view.held;
    pressed_ = pressedThisFrame;
    if (Transform* t = transform().find("Face"))
        if (Image* face = t->gameObject().getComponent<Image>()) {
            face->color = held_ ? pressedColor : color;
            const Vec2 size = rect().size();
            // With a negative setting, half the shorter side is used: a 120 x 80 face gets 40, a
            // pill, and a 100 x 100 face gets 50, a circle.
            face->cornerRadius = cornerRadius < 0.f ? std::min(size.x, size.y) * 0.5f : cornerRadius;
        }
}

}  // namespace ws
