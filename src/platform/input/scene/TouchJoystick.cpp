/*
 * Creates the stick's two images and moves them to match the touch service. awake() makes the
 * images and registers the stick with the InputSystem; show() then stores the deflection and
 * converts the service's pixel positions into places inside the widget. Disabling resets the
 * stored state.
 */
#include "platform/input/scene/TouchJoystick.h"

#include "platform/core/World.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/input/scene/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace ws {
namespace {

Image& ensureImage(GameObject& parent, const char* name) {
    // An existing image is returned with its other settings untouched, so scene content can supply
    // its own.
    if (Transform* t = parent.transform().find(name))
        if (Image* i = t->gameObject().getComponent<Image>()) return *i;
    GameObject& o = parent.scene()->createObject(name, &parent);
    return o.addComponent<Image>();
}

}  // namespace

void TouchJoystick::awake() {
    Image& base = ensureImage(gameObject(), "Base");
    Image& knob = ensureImage(gameObject(), "Knob");
    base.color = baseColor;
    knob.color = knobColor;
    if (InputSystem* s = world().system<InputSystem>()) s->addControl(*this);
}

void TouchJoystick::onEnable() {
    showImages(true);
    if (InputSystem* s = world().system<InputSystem>()) s->addControl(*this);
}

void TouchJoystick::onDisable() {
    showImages(false);
    // No further show() arrives while the stick is parked, so the last deflection would otherwise
    // keep reading as live.
    value_ = Vec2(0.f);
    active_ = false;
}

Image* TouchJoystick::image(const char* name) const {
    Transform* t = transform().find(name);
    return t ? t->gameObject().getComponent<Image>() : nullptr;
}

void TouchJoystick::showImages(bool on) {
    // Hiding the object hides the images with it; only a switched-off component with
    // its object still shown needs them hidden by hand.
    if (!on && !gameObject().activeInHierarchy()) return;
    for (const char* name : {"Base", "Knob"})
        if (Transform* t = transform().find(name)) t->gameObject().setActive(on);
}

void TouchJoystick::show(const VirtualJoystickView& view, const Vec2& value) {
    active_ = view.active;
    value_ = value;
    const float scale = Canvas::scale();
    const Vec2 origin = rect().min;
    // Multiplies each image's own alpha: an idle base with the default settings is drawn at 0.22 x
    // 0.6 = 0.132.
    const float alpha = view.active ? 1.f : idleAlpha;
    if (Image* base = image("Base")) {
        const float d = 2.f * radius;
        // Pixels become canvas units, then an offset from the widget's corner. At scale 2 with the
        // corner at (20, 50), a base at pixel (440, 300) is placed at (220, 150) - (20, 50) =
        // (200, 100).
        base->place({0.f, 0.f}, view.base / scale - origin, {d, d});
        base->cornerRadius = d * 0.5f;
        base->color = {baseColor.r, baseColor.g, baseColor.b, baseColor.a * alpha};
    }
    if (Image* knob = image("Knob")) {
        knob->place({0.f, 0.f}, view.knob / scale - origin, {knobSize, knobSize});
        knob->cornerRadius = knobSize * 0.5f;
        knob->color = {knobColor.r, knobColor.g, knobColor.b, knobColor.a * alpha};
    }
}

}  // namespace ws
